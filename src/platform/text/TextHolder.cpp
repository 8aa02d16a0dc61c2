/*
 * Keeps text, font, style and paint, and hands them to one `TextBlock` whenever a measure or a
 * drawing is wanted. The setters here store first and then call `OnTextChanged`, so an override
 * already sees the new value.
 */
#include "platform/text/TextHolder.h"

#include "platform/text/Utf8.h"

// An equal text still counts as set, but causes no notice.
void TextHolder::SetText(std::string value) {
    textSet = true;
    if (text == value) return;
    text = std::move(value);
    OnTextChanged();
}

std::string TextHolder::VisibleText() const {
    std::u32string characters;
    for (const Letter& letter : Markup::Parse(text, style)) characters += letter.code;
    // A negative count would turn into a huge unsigned length and reveal everything, hence the
    // floor of 0.
    return Utf8::Encode(characters.substr(0, std::max(paint.visibleLetters, 0)));
}

int TextHolder::Length() const {
    return Utf8::Length(text);
}

char32_t TextHolder::LetterAt(int index) const {
    return index >= 0 && index < LetterCount() ? Block().Shaped().letters[index].code : 0;
}

void TextHolder::SetFont(Ref<Font> value) {
    font = std::move(value);
    OnTextChanged();
}

void TextHolder::SetStyle(const TextStyle& value) {
    if (std::exchange(style, value) != value) OnTextChanged();
}

void TextHolder::SetFontSize(float value) {
    if (std::exchange(style.fontSize, value) != value) OnTextChanged();
}

TextBlock& TextHolder::Block() const {
    // `Set` compares its arguments on every call, so a changed field is noticed here without a
    // dirty flag.
    block.Set(text, style, font ? *font : Font::Default());
    return block;
}

void TextHolder::DrawText(Batcher& batcher, Rect box, Color color) const {
    if (text.empty()) return;
    TextPaint tinted = paint;
    tinted.color = color;
    Block().Draw(batcher, box, tinted);
}
