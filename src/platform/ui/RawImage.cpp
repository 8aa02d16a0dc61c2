#include "platform/ui/RawImage.h"

#include "platform/render/Batcher.h"

REGISTER_TYPE(RawImage);

void RawImage::Draw(Batcher& batcher, Rect area) {
    if (texture) batcher.DrawTexture(texture.get(), area, GetPaint());
}
