#pragma once

#include "platform/scene/Component.h"

class Slider;

/// Spins about its forward axis: steadily, as a wheel rolls with its distance, or as a slider turns.
class RotateTransform final : public Component {
public:
    static void Describe(Type<RotateTransform>& type);

    bool distanceBased = false;
    Ref<Slider> bySlider;
    float speed = 5;

private:
    void OnStart() override { lastpos = Self().Position(); }
    void OnPhysicsStep() override;

    Vec3 lastpos{0};
    float lastVal = 0;
};
