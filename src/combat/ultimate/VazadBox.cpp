/*
 * Moves a child object along its local x: a bouncing drop each time it is enabled, then a
 * constant-speed slide between its placed position and the ground. Each physics step picks the
 * slide's target by whether the parent has moved since the step before. OnCreate records the
 * placed position, which is both the end of the drop and the walking height.
 */
#include "combat/ultimate/VazadBox.h"

#include "app/log/MyLog.h"
#include "app/widgets/world/ShakeTween.h"
#include "platform/scene/Tweens.h"

REGISTER_TYPE(VazadBox);

namespace {

constexpr float dropTime = 0.5f;
/// Below this share of the physics step a step of the parent is no walk.
constexpr float walkThreshold = 0.3f;
constexpr float slideSpeed = 20;

}  // namespace

void VazadBox::Describe(Type<VazadBox>& type) {
    type.Field("objsToDisable", &VazadBox::objsToDisable);
    type.Field("xGround", &VazadBox::xGround);
    type.Field("xFrom", &VazadBox::xFrom);
}

void VazadBox::OnCreate() {
    startPos = Self().LocalPosition();
    shaky = GetComponent<ShakeTween>();
}

void VazadBox::OnEnable() {
    Tween::KillAll(&Self());
    Tweens::Move(Self(), Axis::x, startPos.x, dropTime, Space::local).From(xFrom).SetEase(Ease::outBounce);
    if (const Ref<SceneObject> parent = Self().Parent()) lastParentPos = parent->Position();
    for (const Ref<SceneObject>& hidden : objsToDisable) {
        if (hidden) hidden->SetActive(false);
    }
}

void VazadBox::OnDisable() {
    for (const Ref<SceneObject>& hidden : objsToDisable) {
        if (hidden) hidden->SetActive(true);
    }
}

void VazadBox::OnPhysicsStep() {
    const Ref<SceneObject> parent = Self().Parent();
    // During the drop the parent's position is still recorded. Otherwise the first step after it
    // would measure all the travel since the drop began and take it for a walk.
    if (!parent || Tween::IsTweening(&Self())) {
        if (parent) lastParentPos = parent->Position();
        return;
    }
    // Both sides are distances per step, so the limit amounts to 0.3 units per second.
    const bool moving = glm::distance(parent->Position(), lastParentPos) > walkThreshold * Time::physicsStep;
    float target = xGround;
    if (moving) {
        if (shaky && !shaky->IsPlaying()) shaky->Play();
        target = startPos.x;
    } else if (Self().LocalRotation() != Quat(1, 0, 0, 0) && shaky) {
        shaky->Rewind();
    }
    MyLog::Log(moving ? "moving" : "not moving");
    Vec3 local = Self().LocalPosition();
    const float step = slideSpeed * Time::physicsStep;
    // The clamp lands exactly on the target instead of swinging around it: from 0 to -1.8 at 20
    // units per second takes 0.09 seconds.
    local.x += std::clamp(target - local.x, -step, step);
    Self().SetLocalPosition(local);
    lastParentPos = parent->Position();
}
