#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

/// Raises an event when a collider enters its trigger, and another when one leaves.
class CallbackCollider final : public Component, public ContactListener {
public:
    static void Describe(Type<CallbackCollider>& type);

    Event<> enteredEvent;
    Event<> exitedEvent;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
