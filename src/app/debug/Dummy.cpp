#include "app/debug/Dummy.h"

#include "platform/animation/Animator.h"

void Dummy::Describe(Type<Dummy>& type) {
    type.Action("Hit", &Dummy::Hit);
}
REGISTER_TYPE(Dummy);

void Dummy::OnStart() {
    animator = GetComponent<Animator>();
}

void Dummy::Hit() {
    animator->SetTrigger("hit");
}
