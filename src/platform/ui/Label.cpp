/*
 * Sets a label's defaults and finds letters in the text as laid out at its current size.
 */
#include "platform/ui/Label.h"

REGISTER_TYPE(Label);

void Label::Describe(Type<Label>& type) {
    type.Base<Graphic>();
    DescribeText(type);
}

Label::Label()
    : Graphic(false, Color::FromRgb(0x3b2a35)),
      TextHolder({.minFontSize = 14, .verticalAlign = VerticalAlign::middle}) {}

float Label::LetterOffset(int index) const {
    const std::vector<Vec2>& origins = Block().Layout(Frame().Size()).origins;
    // An index past the end takes the last origin.
    return origins.empty() ? 0 : origins[std::clamp<size_t>(index, 0, origins.size() - 1)].x;
}
