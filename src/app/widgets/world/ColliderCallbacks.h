#pragma once

#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"

/// Passes its collisions and trigger entries on as events that say what was met.
class ColliderCallbacks final : public Component, public ContactListener {
public:
    static void Describe(Type<ColliderCallbacks>& type);

    Event<const Collision&> collidedEvent;
    Event<Ref<Collider>> enteredEvent;

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
};
