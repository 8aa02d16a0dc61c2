#pragma once

#include "platform/scene/Component.h"

class Sprite;

/// Shows a sprite through a mipmapped copy of its texture, which softens it when it is drawn small.
class BlurryTexture final : public Component {
public:
    static void Describe(Type<BlurryTexture>& type);

    Ref<Sprite> sourceSprite;

private:
    void OnStart() override;
};
