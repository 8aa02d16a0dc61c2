/*
 * Reads the target's sprite once per enabling, so a later change shows only after the next one.
 * Without either image nothing happens.
 */
#include "app/widgets/ImageCopySprite.h"

#include "platform/ui/Image.h"

void ImageCopySprite::Describe(Type<ImageCopySprite>& type) {
    type.Field("targetImage", &ImageCopySprite::targetImage);
}
REGISTER_TYPE(ImageCopySprite);

void ImageCopySprite::OnCreate() {
    image = GetComponent<Image>();
}

void ImageCopySprite::OnEnable() {
    if (image && targetImage) image->SetSprite(targetImage->GetSprite());
}
