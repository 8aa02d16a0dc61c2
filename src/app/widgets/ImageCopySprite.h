#pragma once

#include "platform/scene/Component.h"

class Image;

/// Takes another image's sprite whenever it is enabled.
class ImageCopySprite final : public Component {
public:
    static void Describe(Type<ImageCopySprite>& type);

    Ref<Image> targetImage;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Image> image;
};
