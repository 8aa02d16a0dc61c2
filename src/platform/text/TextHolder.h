#pragma once

#include <string>

#include "platform/core/types/Type.h"
#include "platform/text/Font.h"
#include "platform/text/TextBlock.h"

/// The text, font and style that labels and world texts have alike. docs/text.md lists the fields and the markup.
class TextHolder {
public:
    /// As it was set, with its markup.
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    /// Whether `SetText` was ever called, so that the text is no longer the template's.
    bool WasTextSet() const { return textSet; }
    /// What a player reads: no markup, and only the letters revealed.
    std::string VisibleText() const;

    /// In characters, markup included.
    int Length() const;
    /// In characters, without markup; an inline sprite counts as one.
    int LetterCount() const { return Block().Shaped().letters.size(); }
    /// 0 for an index beyond either end.
    char32_t LetterAt(int index) const;
    /// Shows only the first letters, each where it stands in the whole text. A new text keeps the number.
    void SetVisibleLetters(int count) { paint.visibleLetters = count; }
    int VisibleLetters() const { return paint.visibleLetters; }

    /// None follows `Font::Default`.
    Ref<Font> GetFont() const { return font; }
    void SetFont(Ref<Font> value);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    float FontSize() const { return style.fontSize; }
    void SetFontSize(float value);
    float Outline() const { return paint.outline; }
    void SetOutline(float width) { paint.outline = width; }
    void SetOutlineColor(Color value) { paint.outlineColor = value; }

protected:
    explicit TextHolder(const TextStyle& style) : style(style) {}
    virtual ~TextHolder() = default;

    template <class T>
    static void DescribeText(Type<T>& type);

    TextBlock& Block() const;
    void DrawText(Batcher& batcher, Rect box, Color color) const;

private:
    /// Something changed that may change the room that the text needs.
    virtual void OnTextChanged() {}

    std::string text;
    Ref<Font> font;
    TextStyle style;
    TextPaint paint;
    mutable TextBlock block;
    bool textSet = false;
};

template <class T>
void TextHolder::DescribeText(Type<T>& type) {
    const auto inStyle = [](auto member) { return [member](TextHolder& self) -> auto& { return self.style.*member; }; };
    const auto inPaint = [](auto member) { return [member](TextHolder& self) -> auto& { return self.paint.*member; }; };
    type.Field("text", &TextHolder::text);
    type.Field("font", &TextHolder::font);
    type.Field("fontSize", inStyle(&TextStyle::fontSize));
    type.Field("minFontSize", inStyle(&TextStyle::minFontSize));
    type.Field("lineSpacing", inStyle(&TextStyle::lineSpacing));
    type.Field("align", inStyle(&TextStyle::align));
    type.Field("verticalAlign", inStyle(&TextStyle::verticalAlign));
    type.Field("wrap", inStyle(&TextStyle::wrap));
    type.Field("rich", inStyle(&TextStyle::rich));
    type.Field("bold", inStyle(&TextStyle::bold));
    type.Field("italic", inStyle(&TextStyle::italic));
    type.Field("outline", inPaint(&TextPaint::outline));
    type.Field("outlineColor", inPaint(&TextPaint::outlineColor));
    type.Action("SetText", &TextHolder::SetText);
}
