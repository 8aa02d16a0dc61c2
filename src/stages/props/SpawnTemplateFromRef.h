#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/scene/Component.h"

/// Puts a copy of a template that loads on demand under its parent, and has the loading screen wait for it.
class SpawnTemplateFromRef final : public Component {
public:
    static void Describe(Type<SpawnTemplateFromRef>& type);

    /// Loads the template, or takes the load already made, and puts the copy in place.
    void Refresh();

    AssetReference referenceTemplate;
    /// Raised once the copy is in place.
    Event<> onLoaded;
    bool startOnCreate = true;
    Ref<SceneObject> parent;
    /// Gives the copy `scaleOverride`, in place of the template's own scale.
    bool isScale = false;
    Vec3 scaleOverride{1, 1, 1};
    /// The drawing order of a copy that is an animated portrait.
    int spriteOrder = 0;

    const Ref<SceneObject>& Spawned() const { return spawned; }

private:
    void OnCreate() override;

    Ref<SceneObject> spawned;
};
