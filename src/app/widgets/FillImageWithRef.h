#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/scene/Component.h"

class Image;
class SpriteRenderer;

/// Fills an image or a sprite renderer with a sprite that loads on demand, blank until it arrives. The loading screen
/// waits for it.
class FillImageWithRef final : public Component {
public:
    static void Describe(Type<FillImageWithRef>& type);

    void Refresh();

    Ref<Image> image;
    Ref<SpriteRenderer> spriteRenderer;
    AssetReference referenceSprite;
    Event<> onLoaded;
    bool startOnCreate = true;

private:
    void OnCreate() override;
};
