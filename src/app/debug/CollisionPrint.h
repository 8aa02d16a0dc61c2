#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

/// Logs each collision of its object, to see what the physics meets.
class CollisionPrint final : public Component, public ContactListener {
public:
    static void Describe(Type<CollisionPrint>&) {}

private:
    void OnCollisionEnter(const Collision&) override;
};
