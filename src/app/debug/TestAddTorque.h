#pragma once

#include "platform/scene/Component.h"

class Rigidbody;

/// Turns a body about its forward axis as it falls or rises, to try torques by hand.
class TestAddTorque final : public Component {
public:
    static void Describe(Type<TestAddTorque>& type);

    void AddTorque(float value);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Ref<Rigidbody> rb;
    float power = 1;
    Vec3 lastPos{0};
};
