/*
 * Describes the settings that graphics share and turns them into paint for drawing.
 */
#include "platform/ui/Graphic.h"

void Graphic::Describe(Type<Graphic>& type) {
    type.Requires<RectTransform>();
    type.Field("color", &Graphic::color);
    type.Field("greyscale", &Graphic::greyscale);
    type.Field("additive", &Graphic::additive);
    type.Field("hittable", &Graphic::hittable);
    type.Field("hitPadding", &Graphic::hitPadding);
    type.Action("SetColor", &Graphic::SetColor);
}

RectTransform& Graphic::Frame() const {
    // Looked up once and kept; the dereference relies on the required RectTransform.
    if (!frame) frame = GetComponent<RectTransform>();
    return *frame;
}

Paint Graphic::GetPaint() const {
    // The opacities multiply: 0.5 and 0.5 give 0.25.
    return {.tint = color.WithAlpha(color.a * rendererAlpha), .greyscale = greyscale ? 1.0f : 0, .additive = additive};
}
