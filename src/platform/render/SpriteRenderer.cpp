/*
 * Draws one sprite as tiles, nine slices or a single stretched part. `LocalRect` places the area
 * around the pivot for both `Draw` and `Bounds`, and leaves flipping to each of them.
 */
#include "platform/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Batcher.h"

REGISTER_TYPE(SpriteRenderer);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("color", [](SpriteRenderer& self) -> auto& { return self.paint.tint; });
    type.Field("emission", [](SpriteRenderer& self) -> auto& { return self.paint.emission; });
    type.Field("greyscale", [](SpriteRenderer& self) -> auto& { return self.paint.greyscale; });
    type.Field("additive", [](SpriteRenderer& self) -> auto& { return self.paint.additive; });
    type.Field("flipX", &SpriteRenderer::flipX);
    type.Field("flipY", &SpriteRenderer::flipY);
    type.Field("size", &SpriteRenderer::size);
    type.Field("tiled", &SpriteRenderer::tiled);
    type.Field("fillAmount", &SpriteRenderer::fillAmount);
    type.Action("SetSprite", &SpriteRenderer::SetSprite);
    type.Action("SetColor", &SpriteRenderer::SetColor);
}

Vec2 SpriteRenderer::Size() const {
    return size.value_or(sprite ? sprite->Size() / pixelsPerUnit : Vec2(0));
}

Rect SpriteRenderer::LocalRect() const {
    // The pivot as a fraction, so that it holds for a set size too: (0.5, 0) with a size of 2 by 1
    // spans (-1, 0) to (1, 1).
    const Vec2 pivot = sprite ? sprite->Pivot() / sprite->Size() : Vec2(0.5f);
    return {-pivot * Size(), (1.0f - pivot) * Size()};
}

Rect SpriteRenderer::Bounds() const {
    const Rect local = LocalRect();
    // Flipping mirrors the rectangle about the pivot, which moves its centre but not its extent.
    const Vec2 center = Self().ToWorld(Vec3(local.Center() * Flips(), 0));
    const Mat4& axes = Self().WorldMatrix();
    // Sums how far each turned side reaches along x and y: 2 by 1, turned by 90 degrees, gives
    // halves of (0.5, 1). The fill amount is not counted.
    const Vec2 half = (glm::abs(Vec2(axes[0])) * local.Size().x + glm::abs(Vec2(axes[1])) * local.Size().y) / 2.0f;
    return {center - half, center + half};
}

void SpriteRenderer::Draw(const DrawContext& context) {
    if (!sprite) return;
    Batcher& batcher = context.batcher;
    // Scales about the object's origin, where the pivot lies.
    if (flipX || flipY) batcher.SetTransform(glm::scale(batcher.Transform(), Vec3(Flips(), 1)));
    Paint lit = paint;
    lit.emission = Brighter(paint.emission, context.emission);
    Rect area = LocalRect();
    // Filled to 0.25, an area from -1 to 1 ends at -0.5.
    area.max.x = std::lerp(area.min.x, area.max.x, fillAmount);

    if (tiled) {
        batcher.DrawTiled(*sprite, area, 1 / pixelsPerUnit, lit);
    } else if (sprite->HasBorder()) {
        batcher.DrawSliced(*sprite, area, 1 / pixelsPerUnit, lit);
    } else {
        // The picture is cut by the same share as the area, so a partly filled sprite is cropped,
        // not squeezed.
        batcher.DrawSpritePart(*sprite, {{0, 0}, sprite->Size() * Vec2(fillAmount, 1)}, area, lit);
    }
}
