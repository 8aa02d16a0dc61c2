/*
 * Applies `dir` to the rigid body found at creation, on enabling, in each update or through the
 * action.
 */
#include "app/widgets/world/AddForce.h"

void AddForce::Describe(Type<AddForce>& type) {
    type.Requires<Rigidbody>();
    type.Field("loop", &AddForce::loop);
    type.Field("dir", &AddForce::dir);
    type.Field("forceMode", &AddForce::forceMode);
    type.Field("playOnCreate", &AddForce::playOnCreate);
    type.Action("Execute", &AddForce::Execute);
}
REGISTER_TYPE(AddForce);

void AddForce::Execute() {
    rb->AddForce(dir, forceMode);
}

void AddForce::OnCreate() {
    rb = GetComponent<Rigidbody>();
}

void AddForce::OnEnable() {
    // Despite its name, `playOnCreate` counts at every enabling. A looping push is left to
    // `OnUpdate`.
    if (playOnCreate && !loop) Execute();
}

void AddForce::OnUpdate() {
    if (loop) Execute();
}
