#pragma once

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"

/// Pushes its rigid body: once each time it is enabled, or in every frame.
class AddForce final : public Component {
public:
    static void Describe(Type<AddForce>& type);
    void Execute();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    bool loop = false;
    Vec3 dir{0};
    ForceMode forceMode = ForceMode::force;
    Ref<Rigidbody> rb;
    bool playOnCreate = true;
};
