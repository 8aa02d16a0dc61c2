#pragma once

#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/scene/Component.h"

/// Puts an animated portrait, loaded when first wanted, in its place, with buttons that play its animations.
class AnimatedPortraitController final : public Component {
public:
    static void Describe(Type<AnimatedPortraitController>& type);

    /// Sets that trigger of the portrait's animator; asked for before the portrait has loaded, the last one asked for
    /// is set as it arrives.
    void ChangeAnimation(const std::string& animationName);
    const Ref<SceneObject>& Spawned() const { return spawned; }

private:
    void OnStart() override;

    AssetReference portraitTemplateRef;
    Ref<SceneObject> spawnParent;
    Ref<SceneObject> spawned;
    std::string pending;
};
