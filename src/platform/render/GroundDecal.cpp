/*
 * Draws the sprite with the object's forward axis in place of its up axis, levelled to a world
 * height of zero.
 */
#include "platform/render/GroundDecal.h"

#include "platform/render/Batcher.h"

REGISTER_TYPE(GroundDecal);

void GroundDecal::Draw(const DrawContext& context) {
    const Mat4& upright = context.batcher.Transform();
    Mat4 flat(upright[0], upright[2], Vec4(0), upright[3]);
    flat[0].y = flat[1].y = 0;
    flat[3].y = -context.viewpoint.origin.y;
    context.batcher.SetTransform(flat);
    SpriteRenderer::Draw(context);
}
