#pragma once

#include "platform/scene/Component.h"

class Camera;

/// Keeps the stage camera on its target across, and within the field's ends when it has them.
class CameraFollow final : public Component {
public:
    static void Describe(Type<CameraFollow>& type);

    Ref<SceneObject> target;
    /// Smoothing time; 0 jumps.
    float duration = 1;
    Ref<SceneObject> boundaryLeft;
    Ref<SceneObject> boundaryRight;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Vec3 velocity{0};
    Ref<Camera> thisCamera;
};
