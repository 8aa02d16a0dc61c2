#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Collider;

/// Two solid colliders that have begun to touch.
struct Collision {
    Ref<Collider> other;
    Vec3 point;
};

/// A component that derives from this hears, after each physics step, what the colliders of its object met. On an
/// object with a rigid body it also hears those of the descendants. A disabled component hears them too.
class ContactListener {
public:
    /// One of the two is a trigger, and one belongs to a rigid body.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Also when one was switched off, but not when it was destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}

protected:
    ~ContactListener() = default;
};
