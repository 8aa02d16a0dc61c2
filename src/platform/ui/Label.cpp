#include "platform/ui/Label.h"

REGISTER_TYPE(Label);

void Label::Describe(Type<Label>& type) {
    type.Base<Graphic>();
    DescribeText(type);
}

Label::Label()
    : Graphic(false, Color::FromRgb(0x3b2a35)),
      TextHolder({.minFontSize = 14, .verticalAlign = VerticalAlign::middle}) {}
