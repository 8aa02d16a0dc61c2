/*
 * Reduces trigger contacts to two events without arguments, so listeners learn that something
 * entered or left, but not what.
 */
#include "app/widgets/world/CallbackCollider.h"

void CallbackCollider::Describe(Type<CallbackCollider>& type) {
    type.Field("enteredEvent", &CallbackCollider::enteredEvent);
    type.Field("exitedEvent", &CallbackCollider::exitedEvent);
}
REGISTER_TYPE(CallbackCollider);

void CallbackCollider::OnTriggerEnter(Collider&) {
    enteredEvent.Raise();
}

void CallbackCollider::OnTriggerExit(Collider&) {
    exitedEvent.Raise();
}
