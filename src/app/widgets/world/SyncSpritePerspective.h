#pragma once

#include "platform/scene/Component.h"

/// How a sprite keeps facing the tilted camera: by stretching its new parent, or by turning with the camera.
enum class SyncType { scale, rotation };

/// Keeps a flat figure facing the tilted camera while its parent turns, through a parent object of its own.
class SyncSpritePerspective final : public Component {
public:
    static void Describe(Type<SyncSpritePerspective>& type);

    /// Takes the object out of its figure, keeping it where it is in the world, as a boss's dropped weapon.
    static void Detach(SceneObject& transform);

    SyncType syncType = SyncType::scale;

private:
    void OnStart() override;
    void OnLateUpdate() override { Refresh(); }
    void Refresh();

    Quat startRotation{1, 0, 0, 0};
    Quat startRotationParent{1, 0, 0, 0};
    /// The object made to hold the sprite.
    Ref<SceneObject> parent;
};
