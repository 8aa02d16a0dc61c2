/*
 * Each late update puts the object at an offset in the source's axes and gives it the source's
 * rotation, leaving scale alone.
 */
#include "platform/physics/ParentConstraint.h"

void ParentConstraint::Describe(Type<ParentConstraint>& type) {
    type.Field("source", &ParentConstraint::source);
    type.Field("offset", &ParentConstraint::offset);
}
REGISTER_TYPE(ParentConstraint);

void ParentConstraint::OnLateUpdate() {
    if (!source) return;
    Self().SetPosition(source->ToWorld(offset));
    Self().SetRotation(source->Rotation());
}
