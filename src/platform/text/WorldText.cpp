/*
 * Draws a text in the world by scaling reference pixels down to world units and passing its colour
 * to `DrawText`.
 */
#include "platform/text/WorldText.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Batcher.h"
#include "platform/render/Sprite.h"

REGISTER_TYPE(WorldText);

void WorldText::Describe(Type<WorldText>& type) {
    type.Base<Renderer>();
    DescribeText(type);
    type.Field("color", &WorldText::color);
    type.Field("wrapWidth", &WorldText::wrapWidth);
}

WorldText::WorldText()
    : TextHolder({.fontSize = 36, .align = TextAlign::center, .verticalAlign = VerticalAlign::middle}) {
    SetSortingLayer(SortingLayer::overlay);
}

void WorldText::Draw(const DrawContext& context) {
    Batcher& batcher = context.batcher;
    batcher.SetTransform(glm::scale(batcher.Transform(), Vec3(1 / pixelsPerUnit)));
    // The box has no height, so the lines align around the object's own height, and a `wrapWidth`
    // of 0 leaves the width unlimited too.
    DrawText(batcher, {{-wrapWidth / 2, 0}, {wrapWidth / 2, 0}}, color);
}
