#pragma once

#include "platform/scene/Component.h"

/// Shakes a camera, or any other object, by its own settings: when it is enabled, or on request.
class CameraShake final : public Component {
public:
    static void Describe(Type<CameraShake>& type);

    /// Completes the object's running tweens without their ends and shakes its position; none shakes the main camera.
    static void DoShake(Ref<SceneObject> useCamera, float duration, float strength, int vibrato, float randomness,
                        bool snapping, bool fadeOut);
    void Shake();

    float duration = 1;
    float strength = 1;
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;

private:
    void OnEnable() override;

    Ref<SceneObject> useCamera;
    bool playOnCreate = true;
};
