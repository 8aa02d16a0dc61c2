#include "platform/text/ShapedText.h"

#include <algorithm>
#include <mutex>
#include <string_view>

#include <linebreak.h>

#include "platform/text/Font.h"

namespace {

constexpr float spriteAdvance = ShapedText::spriteSize + 0.1f;
constexpr float columnGap = 1;
constexpr char32_t ideographicSpace = 0x3000;
/// The East Asian scripts begin here. Their faces are bold already, and more weight would close up their strokes.
constexpr char32_t firstDenseCharacter = 0x2E80;

bool IsControl(char32_t code) {
    return code < ' ' || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029 || code == Letter::breakCode;
}

bool IsHangul(char32_t code) {
    return code >= 0xAC00 && code <= 0xD7A3;
}

bool IsDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

/// A small kana, the long-vowel mark or an iteration mark, which Japanese never puts first on a line.
bool IsKanaThatFollows(char32_t code) {
    static constexpr std::u32string_view marks = U"ぁぃぅぇぉっゃゅょゎゕゖゝゞァィゥェォッャュョヮヵヶーヽヾ々";
    return marks.find(code) != marks.npos || (code >= 0x31F0 && code <= 0x31FF) || (code >= 0xFF67 && code <= 0xFF70);
}

/// A letter of a word written in katakana, of full or half width. The middle dot between such words is none.
bool IsKatakana(char32_t code) {
    return (code >= 0x30A1 && code <= 0x30FF && code != 0x30FB) || (code >= 0x31F0 && code <= 0x31FF) ||
           (code >= 0xFF66 && code <= 0xFF9F);
}

/// An ideograph of the common blocks, a kanji in Japanese.
bool IsIdeograph(char32_t code) {
    return (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0x3400 && code <= 0x4DBF) || (code >= 0xF900 && code <= 0xFAFF);
}

bool IsKana(char32_t code) {
    return (code >= 0x3041 && code <= 0x309F) || IsKatakana(code);
}

/// The longest run of kanji that reads as one compound word, as "経験値" or "期間限定"; a longer run is several.
constexpr int longestCompound = 4;

/// In Japanese, which writes kana among its kanji, a short run of kanji is a word: like one in katakana, it shrinks
/// before it breaks. Chinese, written in ideographs alone, breaks between any two.
void KeepCompoundsWhole(ShapedText& text) {
    const std::vector<Letter>& letters = text.letters;
    if (std::ranges::none_of(letters, [](const Letter& letter) { return IsKana(letter.code); })) return;
    const int count = static_cast<int>(letters.size());
    for (int begin = 0, end = 0; begin < count; begin = std::max(end, begin + 1)) {
        end = begin;
        while (end < count && IsIdeograph(letters[end].code)) ++end;
        if (end - begin < 2 || end - begin > longestCompound) continue;
        for (int i = begin; i + 1 < end; ++i) {
            if (text.cells[i].breakAfter == ShapedText::Break::allowed) text.cells[i].breakAfter = ShapedText::Break::withinWord;
        }
    }
}

/// Unicode would break here, but Korean wraps between words, a price stays with its coin, and a small kana with the
/// letter before it.
bool BelongTogether(char32_t before, char32_t after) {
    if (IsHangul(after)) return IsHangul(before) || IsDigit(before);
    if (IsKanaThatFollows(after)) return true;
    return (before == Letter::spriteCode && IsDigit(after)) || (IsDigit(before) && after == Letter::spriteCode);
}

void FindBreaks(ShapedText& text) {
    static std::once_flag initialized;
    std::call_once(initialized, init_linebreak);

    // A sprite breaks like an ideograph: on either side, but not before closing punctuation.
    std::vector<utf32_t> codes;
    for (const Letter& letter : text.letters) codes.push_back(letter.code == Letter::spriteCode ? U'一' : letter.code);
    std::vector<char> breaks(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());

    for (size_t i = 0; i < codes.size(); ++i) {
        const char32_t code = text.letters[i].code;
        if (code == '\n') {
            text.cells[i].breakAfter = ShapedText::Break::forced;
        } else if (i + 1 < codes.size() && breaks[i] != LINEBREAK_NOBREAK &&
                   !BelongTogether(code, text.letters[i + 1].code)) {
            const bool inKatakana = IsKatakana(code) && IsKatakana(text.letters[i + 1].code);
            text.cells[i].breakAfter = inKatakana ? ShapedText::Break::withinWord : ShapedText::Break::allowed;
        }
    }
    KeepCompoundsWhole(text);
}

/// Shapes letters that share a face and a size.
void ShapeRun(ShapedText& text, const FontFace& face, int begin, int end) {
    std::u32string characters;
    for (int i = begin; i < end; ++i) characters += text.letters[i].code;

    for (const ShapedGlyph& glyph : face.Shape(characters)) {
        const int index = begin + glyph.character;
        const Letter& letter = text.letters[index];
        ShapedText::Cell& cell = text.cells[index];
        if (!cell.blank) {
            text.glyphs.push_back({&face, glyph.glyph, index, Vec2(cell.advance, 0) + glyph.offset * letter.scale});
        }
        const float growth = letter.bold && glyph.advance > 0 ? FontFace::boldGrowth : 0;
        cell.advance += (glyph.advance + growth) * letter.scale;
    }
}

}  // namespace

ShapedText ShapedText::Shape(std::vector<Letter> letters, const Font& font) {
    ShapedText text{std::move(letters)};
    const int count = text.letters.size();
    if (count == 0) return text;

    std::vector<const FontFace*> faces;
    for (Letter& letter : text.letters) {
        letter.bold &= letter.code < firstDenseCharacter;
        const bool control = IsControl(letter.code);
        const float advance = letter.sprite ? spriteAdvance * letter.scale : letter.code == '\t' ? columnGap : 0;
        text.cells.push_back({advance, Break::never, control || letter.code == ' ' || letter.code == ideographicSpace});
        faces.push_back(control || letter.sprite ? nullptr : &font.FaceFor(letter.code));
    }
    for (int begin = 0, end = 0; begin < count; begin = end) {
        while (end < count && faces[end] == faces[begin] && text.letters[end].scale == text.letters[begin].scale) ++end;
        if (faces[begin]) ShapeRun(text, *faces[begin], begin, end);
    }
    FindBreaks(text);
    return text;
}
