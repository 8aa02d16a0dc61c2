/*
 * Works out from the scene graph which labels of the canvases can be read, and reports faults in
 * how their text stands. Constructing a reader records the elements once, from back to front, so a
 * changed screen needs a new reader. Texts and Problems both filter that list through IsReadable.
 * Problems then lays each readable label out again as a Print, whose line boxes in screen pixels
 * serve the checks for cut off and overlapping text.
 */
#include "support/ScreenReader.h"

#include <cctype>
#include <string_view>

#include "platform/core/Numbers.h"
#include "platform/render/Screen.h"
#include "platform/text/TextHolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ElementParts.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/pointer/HitTest.h"

namespace {

constexpr float smallestFont = 20;
// Opacity below this counts as unseen, both for a label and for whatever lies over it.
constexpr float faintest = 0.1f;
/// In screen pixels.
constexpr float slack = 1.5f;
/// How far letters reach above and below their baseline, in font sizes.
constexpr float ascent = 0.75f;
constexpr float descent = 0.15f;

// Rects that do not meet give one turned inside out: 0 to 10 and 20 to 30 give min 20 and max 10,
// a size of -10. Callers rely on that negative size.
Rect Overlap(Rect one, Rect other) {
    return {glm::max(one.min, other.min), glm::min(one.max, other.max)};
}

bool HasArea(Rect area) {
    return area.Size().x > slack && area.Size().y > slack;
}

/// What the screen's edge and the masks above an element leave of `area`.
Rect Clip(Rect area, Ref<SceneObject> element) {
    for (; element; element = element->Parent()) {
        const ElementParts parts(*element);
        if (parts.mask) area = Overlap(area, parts.frame->ScreenRect());
        // The walk ends only after this element's own mask has cut the area; masks further up do
        // not apply to it.
        if (parts.StandsApart()) break;
    }
    return Overlap(area, {Vec2(0), Screen::Size()});
}

/// How a label's text stands on the screen.
struct Print {
    explicit Print(SceneObject& label);

    std::string name;
    /// In canvas units.
    float fontSize = 0;
    bool overflows = false;
    bool cutsWord = false;
    std::vector<Rect> lines;
    std::vector<Rect> visibleLines;
};

// The label's graphic must be a TextHolder, or the reference cast throws; IsReadable has made sure
// of it by finding text.
Print::Print(SceneObject& label) : name(fmt::format("\"{}\" ({})", ScreenReader::TextOf(label), label.Path())) {
    const auto& text = dynamic_cast<TextHolder&>(*ElementParts(label).graphic);
    const Rect box = label.GetComponent<RectTransform>()->LocalRect();
    TextBlock block;
    block.Set(text.Text(), text.Style(), text.GetFont() ? *text.GetFont() : Font::Default());
    const TextLayout& layout = block.Layout(box.Size());
    // Dividing by the canvas's scale brings the size back to canvas units: 30 at a world scale of
    // 0.75 on a canvas scaled by 1.5 is 15, which is too small.
    fontSize = layout.fontSize * std::abs(label.WorldScale().y) / label.GetComponentInParent<Canvas>()->ScaleFactor();
    overflows = layout.overflows;
    cutsWord = layout.cutsWord;
    for (const TextLayout::Line& line : layout.lines) {
        if (line.width <= 0) continue;
        // Line origins count from the box's top left corner, and y grows upwards.
        const Vec2 pen = Vec2(box.min.x, box.max.y) + layout.origins[line.begin];
        const Vec2 from = label.ToWorld({pen - Vec2(0, descent * layout.fontSize), 0});
        const Vec2 to = label.ToWorld({pen + Vec2(line.width, ascent * layout.fontSize), 0});
        // A mirrored label swaps its corners, so they are sorted again.
        lines.push_back({glm::min(from, to), glm::max(from, to)});
        visibleLines.push_back(Clip(lines.back(), label));
    }
}

bool IsCutOff(const Print& print, const SceneObject& label) {
    const auto list = label.GetComponentInParent<ScrollView>();
    for (size_t i = 0; i < print.lines.size(); ++i) {
        for (const int axis : {0, 1}) {
            // Along an axis that scrolls, hidden text can be brought into view and is not cut off.
            if (list && list->Scrolls(axis)) continue;
            // A line of 200 pixels may show 199 but not 198. One wholly hidden has a negative size
            // and fails too.
            if (print.visibleLines[i].Size()[axis] < print.lines[i].Size()[axis] - slack) return true;
        }
    }
    return false;
}

// Compares the visible lines rather than the boxes, so boxes may overlap where they hold no text.
bool Collide(const Print& one, const Print& other) {
    return std::ranges::any_of(one.visibleLines, [&](Rect line) {
        return std::ranges::any_of(other.visibleLines, [&](Rect second) { return HasArea(Overlap(line, second)); });
    });
}

/// The digits from `at` to `end` are a year, as in "February 14, 2027" or "2027年".
bool IsYear(std::string_view text, size_t at, size_t end) {
    constexpr int firstYear = 1900;
    constexpr int lastYear = 2099;
    const std::optional<int> value = Numbers::ParseInt(text.substr(at, end - at));
    if (end - at != 4 || !value || *value < firstYear || *value > lastYear) return false;
    const std::string_view before = text.substr(0, at);
    const std::string_view after = text.substr(end);
    // Without one of these neighbours, 2027 is taken for a count like any other number.
    return before.ends_with(", ") || before.ends_with(" de ") || after.starts_with("年") || after.starts_with("년");
}

/// A count of a thousand or more written without its thousands set apart, as "1250": a code, date, time, version or
/// id, whose digits touch letters or such marks, is none.
bool ShowsUngroupedNumber(std::string_view text) {
    const auto partOfCode = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view(".,:/-_#()").find(c) != std::string_view::npos;
    };
    for (size_t at = 0; at < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        // In "1,250" both runs of digits touch the comma, so neither stands alone; in "1250 gold"
        // the run does.
        const bool alone = (at == 0 || !partOfCode(text[at - 1])) && (end == text.size() || !partOfCode(text[end]));
        // No amount of the game reaches a dozen digits; a player's id of hex digits may happen to hold only digits.
        if (alone && end - at >= 4 && end - at < 12 && !IsYear(text, at, end)) return true;
        // Skips the whole run, so that its tail is not judged as a number of its own.
        at = end;
    }
    return false;
}

}  // namespace

ScreenReader::ScreenReader() {
    for (const Ref<Canvas>& layer : Canvas::Layers()) Gather(layer->Self());
}

// Adds a parent before its children, so that a later place in the list means nearer the front. An
// inactive child is left out with all below it.
void ScreenReader::Gather(SceneObject& object) {
    if (object.GetComponent<RectTransform>()) elements.emplace_back(object);
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->IsActive() && !ElementParts(*child).StandsApart()) Gather(*child);
    }
}

Rect ScreenReader::VisibleRect(SceneObject& element) {
    return Clip(element.GetComponent<RectTransform>()->ScreenRect(), element);
}

std::string ScreenReader::TextOf(const SceneObject& element) {
    // The pointer cast gives null for a picture as well as for no graphic, and both read as empty
    // text.
    const auto* text = dynamic_cast<TextHolder*>(ElementParts(element).graphic);
    return text ? text->VisibleText() : "";
}

// Judges by the centre of the visible part alone. The element must be in the list, since the
// search for covers starts just after it.
bool ScreenReader::IsReadable(SceneObject& element) const {
    if (Text::Trim(TextOf(element)).empty()) return false;
    const auto opacityOf = [](SceneObject& object) {
        const Graphic* graphic = ElementParts(object).graphic;
        return graphic ? graphic->Alpha() * graphic->RendererAlpha() * CanvasGroup::EffectOn(object).alpha : 0;
    };
    const Rect visible = VisibleRect(element);
    if (opacityOf(element) < faintest || visible.Size().x < 0 || visible.Size().y < 0) return false;
    const Ref<SceneObject> hit = HitTest(visible.Center());
    const auto place = [this](const SceneObject* object) {
        // An object outside the list gets the end as its place, and so counts as in front of the
        // label.
        return std::find(elements.begin(), elements.end(), object);
    };
    // Nothing was hit, or the label itself or something behind it, so nothing in front takes the
    // touch.
    if (!hit || place(hit.Get()) <= place(&element)) return true;
    if (opacityOf(*hit) >= faintest) return false;
    // A touch stops at a tap area or a clear hit box, which hides nothing: a picture drawn later may still cover it.
    return std::none_of(std::next(place(&element)), elements.end(), [&](const Ref<SceneObject>& later) {
        const Graphic* graphic = ElementParts(*later).graphic;
        // Only a graphic that can be hit counts as a cover here.
        return graphic && graphic->IsHittable() && opacityOf(*later) >= faintest &&
               VisibleRect(*later).Contains(visible.Center());
    });
}

std::vector<std::string> ScreenReader::Texts() const {
    std::vector<std::string> texts;
    for (const Ref<SceneObject>& element : elements) {
        if (IsReadable(*element)) texts.push_back(TextOf(*element));
    }
    return texts;
}

std::vector<std::string> ScreenReader::Problems() const {
    // Lets a size of 20 that comes out as 19.95 pass.
    constexpr float rounding = 0.1f;
    std::vector<std::string> problems;
    std::vector<Print> earlier;
    for (const Ref<SceneObject>& element : elements) {
        if (!IsReadable(*element)) continue;
        const Print print(*element);
        if (print.fontSize < smallestFont - rounding) {
            problems.push_back(fmt::format("{} is only {:.1f} px high", print.name, print.fontSize));
        }
        if (print.overflows) problems.push_back(print.name + " does not fit its box");
        if (print.cutsWord) problems.push_back(print.name + " breaks a word in two");
        if (IsCutOff(print, *element)) problems.push_back(print.name + " is cut off");
        if (ShowsUngroupedNumber(TextOf(*element))) problems.push_back(print.name + " leaves its thousands together");
        // Looking only at earlier labels reports each pair once; this one joins them after the
        // loop, so it never meets itself.
        for (const Print& other : earlier) {
            if (Collide(print, other)) problems.push_back(print.name + " overlaps " + other.name);
        }
        earlier.push_back(print);
    }
    return problems;
}
