/*
 * Breaks a shaped text into lines, stacks them and aligns them in a box, at a smaller font size if
 * need be. `Arrange` drives a `Typesetter`: each `Try` replaces the lines, baselines and extent of
 * the one before, and `Place` turns the last try into positions. The size to keep must therefore
 * be the last one tried. Advances are measured once in font sizes, so a try only divides the box's
 * width by its size.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "platform/text/Font.h"
#include "platform/text/ShapedText.h"

namespace {

using Break = ShapedText::Break;

/// A box sized from a text's own width must hold it despite rounding.
constexpr float tolerance = 0.05f;
// The gap between the font sizes that shrinking tries.
constexpr float shrinkStep = 0.5f;
/// The empty part of a line's height, in font sizes: it may stick out of the box unseen.
constexpr float leading = Font::lineHeight - 1;
// Infinity stays infinite when divided by a font size and is never exceeded, so a side without a
// limit needs no case of its own.
constexpr float unlimited = std::numeric_limits<float>::infinity();

// Relies on the order of the enumerators: the first gives 0, the middle one 0.5 and the last 1.
float Fraction(auto alignment) {
    return static_cast<int>(alignment) * 0.5f;
}

/// The advance of each letter, with each run of tabs stretched to the next column that all lines share.
std::vector<float> AdvancesInColumns(const ShapedText& text) {
    std::vector<float> advances;
    std::vector<std::vector<int>> tabsByColumn;
    size_t column = 0;
    for (int i = 0; i < std::ssize(text.letters); ++i) {
        const char32_t code = text.letters[i].code;
        const bool repeatedTab = code == '\t' && i > 0 && text.letters[i - 1].code == '\t';
        // Only the first tab of a run has a width and opens a column; the others stay as letters
        // of no width.
        advances.push_back(repeatedTab ? 0 : text.cells[i].advance);
        if (code == '\n') column = 0;
        if (code != '\t' || repeatedTab) continue;
        if (column == tabsByColumn.size()) tabsByColumn.emplace_back();
        tabsByColumn[column++].push_back(i);
    }

    const auto penAfter = [&](int letter) {
        float pen = 0;
        // Sums back to the last line break in the text. Wrapping is not known yet and plays no
        // part in the columns.
        for (; letter >= 0 && text.letters[letter].code != '\n'; --letter) pen += advances[letter];
        return pen;
    };
    // Columns are settled from left to right, since a later pen position includes the stretch of
    // the earlier tabs. If the first tabs of two lines end at 3 and 5, the first gains 2 and both
    // end at 5.
    for (const std::vector<int>& tabs : tabsByColumn) {
        float stop = 0;
        for (const int tab : tabs) stop = std::max(stop, penAfter(tab));
        for (const int tab : tabs) advances[tab] += stop - penAfter(tab);
    }
    return advances;
}

/// Tries a text at one font size after another. Lengths are in font sizes until `Place`.
class Typesetter {
public:
    Typesetter(const ShapedText& text, const TextStyle& style, Vec2 box)
        : text(text),
          style(style),
          box(glm::max(box, Vec2(0))),
          limit(box.x > 0 ? box.x + tolerance : unlimited, box.y > 0 ? box.y + tolerance : unlimited),
          advances(AdvancesInColumns(text)) {}

    /// True when the text fits at this size without a word cut in two.
    bool Try(float size) {
        fontSize = size;
        // `NextLine` only ever sets this flag, so each try has to clear it.
        cutsWord = false;
        BreakLines(style.wrap ? limit.x / fontSize : unlimited);
        StackLines();
        return !Overflows() && !cutsWord;
    }

    /// The result of the last try.
    TextLayout Place() const {
        TextLayout layout{fontSize, extent * fontSize, Overflows(), cutsWord, lines};
        // In a box 100 high, a text 40 high set to the middle starts 30 below the top. With a
        // height of 0 the same sum gives -20, which centres the text on the box's edge.
        const float top = (box.y - layout.size.y) * Fraction(style.verticalAlign);
        Vec2 pen;
        for (size_t i = 0; i < lines.size(); ++i) {
            TextLayout::Line& line = layout.lines[i];
            line.width *= fontSize;
            pen = {(box.x - line.width) * Fraction(AlignOf(line)), -top - baselines[i] * fontSize};
            for (int letter = line.begin; letter < line.end; ++letter) {
                layout.origins.push_back(pen);
                pen.x += advances[letter] * fontSize;
            }
        }
        // There is at least one line, so this is the pen after the last letter, or the start of
        // the empty line after a final line break.
        layout.origins.push_back(pen);
        return layout;
    }

private:
    bool Overflows() const { return extent.x * fontSize > limit.x || (extent.y - leading) * fontSize > limit.y; }

    void BreakLines(float width) {
        const int count = text.letters.size();
        lines.clear();
        for (int begin = 0; begin < count; begin = lines.back().end) lines.push_back(NextLine(begin, width));
        // An empty text, or one that ends in a forced break, gets an empty last line.
        if (count == 0 || text.cells.back().breakAfter == Break::forced) lines.push_back({count, count});
    }

    // Takes letters until one no longer fits, then goes back to the best break seen. With advances
    // of 1, a width of 3 and a break allowed after the blank, "ab cd" stops at the "c" and returns
    // letters 0 to 3 with a width of 2.
    TextLayout::Line NextLine(int begin, float width) {
        TextLayout::Line line{begin, begin};
        std::optional<TextLayout::Line> atLastBreak;
        std::optional<TextLayout::Line> withinLastWord;
        float pen = 0;
        while (line.end < std::ssize(text.cells)) {
            const ShapedText::Cell& cell = text.cells[line.end];
            const float advance = advances[line.end];
            // The first visible letter is taken however narrow the box is, so every line moves
            // forward and `BreakLines` ends. A letter without advance stays with the one before
            // it.
            if (!cell.blank && advance > 0 && pen + advance > width && line.width > 0) {
                // An allowed break wins even over a later one within a word. The other two ways
                // out split a word, the last right before the letter that does not fit.
                if (atLastBreak) return *atLastBreak;
                cutsWord = true;
                return withinLastWord.value_or(line);
            }
            pen += advance;
            ++line.end;
            if (!cell.blank) line.width = pen;
            if (cell.breakAfter == Break::forced) break;
            // A break after leading blanks is not recorded, as it would leave a line with nothing
            // to see.
            if (line.width <= 0) continue;
            if (cell.breakAfter == Break::allowed) atLastBreak = line;
            if (cell.breakAfter == Break::withinWord) withinLastWord = line;
        }
        return line;
    }

    void StackLines() {
        baselines.clear();
        extent = {};
        float scaleAbove = 0;
        for (const TextLayout::Line& line : lines) {
            const float scale = ScaleOf(line);
            if (line.begin == 0) {
                baselines.push_back(Font::ascent * scale);
            } else {
                const float natural = Font::descent * scaleAbove + Font::ascent * scale;
                // A line height set on the letter that ends the line above replaces the natural
                // distance; the style's spacing multiplies either.
                const float distance = text.letters[line.begin - 1].lineHeight.value_or(natural);
                baselines.push_back(baselines.back() + distance * style.lineSpacing);
            }
            scaleAbove = scale;
            extent.x = std::max(extent.x, line.width);
            // The line after a final line break holds only the caret.
            if (line.begin < line.end || line.begin == 0) {
                extent.y = std::max(extent.y, baselines.back() + Font::descent * scale);
            }
        }
    }

    float ScaleOf(const TextLayout::Line& line) const {
        float scale = 0;
        for (int i = line.begin; i < line.end; ++i) {
            if (!text.cells[i].blank) scale = std::max(scale, text.letters[i].scale);
        }
        // Blanks have no say in the scale, so a line of nothing else counts as 1.
        return scale > 0 ? scale : 1;
    }

    /// A line follows the tag in force at its last visible letter.
    TextAlign AlignOf(const TextLayout::Line& line) const {
        for (int i = line.end - 1; i >= line.begin; --i) {
            if (!text.cells[i].blank) return text.letters[i].align;
        }
        return style.align;
    }

    const ShapedText& text;
    const TextStyle& style;
    const Vec2 box;
    const Vec2 limit;
    const std::vector<float> advances;

    float fontSize = 0;
    bool cutsWord = false;
    std::vector<TextLayout::Line> lines;
    std::vector<float> baselines;
    Vec2 extent;
};

}  // namespace

TextLayout TextLayout::Arrange(const ShapedText& text, const TextStyle& style, Vec2 box) {
    Typesetter typesetter(text, style, box);
    const bool mayShrink = style.minFontSize > 0 && style.minFontSize < style.fontSize;
    // When even the smallest size fails, that try is the last one, so the text is placed at that
    // size and reports what went wrong.
    if (typesetter.Try(style.fontSize) || !mayShrink || !typesetter.Try(style.minFontSize)) return typesetter.Place();

    // The step at `fits` has been tried and fitted; the one at `tooLarge` is at or above the full
    // size or has failed. From 12 to 24 there are 24 steps, and the first try is step 12, size 18.
    int fits = 0;
    int tooLarge = std::ceil((style.fontSize - style.minFontSize) / shrinkStep);
    while (tooLarge - fits > 1) {
        const int middle = (fits + tooLarge) / 2;
        (typesetter.Try(style.minFontSize + middle * shrinkStep) ? fits : tooLarge) = middle;
    }
    // The search may have ended on a size that failed, and `Place` reads the last try.
    typesetter.Try(style.minFontSize + fits * shrinkStep);
    return typesetter.Place();
}
