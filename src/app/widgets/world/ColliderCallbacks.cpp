/*
 * Forwards contacts together with their argument: a collision by reference, and the collider that
 * entered a trigger as a `Ref`.
 */
#include "app/widgets/world/ColliderCallbacks.h"

void ColliderCallbacks::Describe(Type<ColliderCallbacks>& type) {
    type.Field("collidedEvent", &ColliderCallbacks::collidedEvent);
    type.Field("enteredEvent", &ColliderCallbacks::enteredEvent);
}
REGISTER_TYPE(ColliderCallbacks);

void ColliderCallbacks::OnCollisionEnter(const Collision& collision) {
    collidedEvent.Raise(collision);
}

void ColliderCallbacks::OnTriggerEnter(Collider& other) {
    enteredEvent.Raise(other);
}
