/*
 * Gives the image on its own object, once at start, a new sprite made from a mipmapped copy of the
 * source's texture.
 */
#include "app/widgets/BlurryTexture.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

void BlurryTexture::Describe(Type<BlurryTexture>& type) {
    type.Field("sourceSprite", &BlurryTexture::sourceSprite);
}
REGISTER_TYPE(BlurryTexture);

void BlurryTexture::OnStart() {
    const Ref<Image> image = GetComponent<Image>();
    // With any of the three missing, the image keeps its present sprite.
    if (!image || !sourceSprite || !sourceSprite->GetTexture()) return;
    image->SetOwnedSprite(Sprite::FromTexture(sourceSprite->GetTexture()->MipmappedCopy(), Vec2(0)));
}
