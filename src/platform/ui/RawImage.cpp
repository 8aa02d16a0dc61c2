/*
 * Draws a texture stretched over the area or, when cropped, only its centred part of the area's
 * shape.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/Batcher.h"
#include "platform/render/Texture.h"

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>();
    type.Field("crop", &RawImage::crop);
}
REGISTER_TYPE(RawImage);

void RawImage::Draw(Batcher& batcher, Rect area) {
    if (!texture) return;
    const Vec2 size = area.Size();
    // Empty sizes take the stretched path, which keeps zero out of the divisions below.
    if (!crop || size.x <= 0 || size.y <= 0 || texture->Width() <= 0 || texture->Height() <= 0) {
        return batcher.DrawTexture(texture.get(), area, GetPaint());
    }
    // The share of the texture's width and height that the element's shape takes, the other being whole.
    const float areaAspect = size.x / size.y;
    const float textureAspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    // A square area and a texture of 200 by 100 have aspects 1 and 2, so half the width shows,
    // from 0.25 to 0.75.
    const Vec2 shown =
        areaAspect < textureAspect ? Vec2(areaAspect / textureAspect, 1) : Vec2(1, textureAspect / areaAspect);
    const Vec2 low = (Vec2(1) - shown) * 0.5f;
    const Vec2 high = low + shown;
    batcher.DrawQuad(texture.get(), area, {{low.x, high.y}, {high.x, low.y}}, GetPaint());
}
