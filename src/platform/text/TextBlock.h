#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/text/ShapedText.h"
#include "platform/text/TextLayout.h"

class Batcher;
class Font;

/// How a text is coloured. Changing it never moves a letter.
struct TextPaint {
    static constexpr int everyLetter = std::numeric_limits<int>::max();

    /// For the letters that no tag colours. Its alpha fades everything.
    Color color = Color::White();
    /// How far the outline reaches beyond the letters, at the style's font size.
    float outline = 0;
    Color outlineColor = Color::FromRgb(0x3b2a35);
    int visibleLetters = everyLetter;
};

/// A text that remembers its shaping and its layout until what they depend on changes. Only `Draw` needs a device.
class TextBlock {
public:
    /// Cheap when nothing has changed, so that an owner may call it before every use.
    void Set(std::string_view newText, const TextStyle& newStyle, const Font& newFont);

    const ShapedText& Shaped() const { return shaped; }
    const TextLayout& Layout(Vec2 box);
    /// The size at the full font size when wrapped to `width`; a width of 0 does not wrap.
    Vec2 PreferredSize(float width);
    void Draw(Batcher& batcher, Rect box, const TextPaint& paint);

private:
    struct Measure {
        float width = 0;
        Vec2 size;
    };

    void DrawGlyphs(Batcher& batcher, Vec2 corner, const TextPaint& paint, bool asOutline) const;
    void DrawSprites(Batcher& batcher, Vec2 corner, const TextPaint& paint) const;

    std::string text;
    TextStyle style;
    Ref<const Font> font;
    ShapedText shaped;
    std::optional<TextLayout> layout;
    Vec2 layoutBox;
    std::optional<Measure> unwrapped;
    std::optional<Measure> wrapped;
};
