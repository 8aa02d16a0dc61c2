/*
 * Turns a wished direction into the body's velocity, the side the figure faces and the animator's
 * speed. Everything goes through Move, which SetPaused and OnDisable also use to brake. Unless
 * `instantAcc` is set a call takes just one step toward the target velocity, so callers must
 * repeat it while they steer. A call that leaves the body moving records the time and velocity
 * that NotMovingDuration and GetDir work from.
 */
#include "combat/movement/Movement.h"

#include "platform/animation/Animator.h"
#include "platform/core/Math.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr float smallestDirection = 1e-5f;
constexpr float stillVelocity = 1e-10f;
constexpr float runFactor = 1.5f;
/// A call moves the velocity toward its target by at most this share of the speed.
constexpr float accelerationShare = 0.1f;

Vec3 Normalised(Vec3 direction) {
    const float length = glm::length(direction);
    // Very short vectors count as no direction, which also avoids a division by zero.
    return length <= smallestDirection ? Vec3(0) : direction / length;
}

}  // namespace

void Movement::Describe(Type<Movement>& type) {
    type.Requires<Rigidbody>();
    type.Field("speed", &Movement::speed);
    type.Field("instantAcc", &Movement::instantAcc);
    type.Field("disableFlipping", &Movement::disableFlipping);
    type.Field("forceRun", &Movement::forceRun);
    type.Field("speedMultiplier", &Movement::speedMultiplier);
}
REGISTER_TYPE(Movement);

void Movement::OnCreate() {
    rb = GetComponent<Rigidbody>();
    FindAnimator();
    lastMove = Time::Now();
}

void Movement::FindAnimator() {
    animator = Self().GetComponentInChildren<Animator>();
}

void Movement::OnDisable() {
    // Forced to get past the check for a disabled component; a pause still turns the call away.
    Move(Vec3(0), false, true);
}

void Movement::SetPaused(bool value) {
    // Has to come before the count goes up, because a paused Move returns at once.
    if (value) Move(Vec3(0));
    // Held at 0, so that a surplus release does not cancel a later pause.
    pause = std::max(pause + (value ? 1 : -1), 0);
}

void Movement::Move(Vec3 direction, bool dirOnly, bool force) {
    if (Paused() || (!IsEnabled() && !force)) return;
    const float s = speed * speedMultiplier;
    if (!IsEnabled()) {
        if (animator) animator->SetFloat("speed", 0);
        rb->SetVelocity(Vec3(0));
    } else {
        // Movement purely in depth keeps the side faced last, and so does a stopped clock.
        if (direction.x != 0 && Time::Scale() > 0 && !forceRun && !disableFlipping)
            Self().SetLocalAngles({0, direction.x < 0 ? 180.f : 0.f, 0});
        if (dirOnly) {
            // The turn is already made; this call brakes, and its x of 0 leaves the side alone.
            Move(Vec3(0));
            return;
        }
        Vec3 target;
        if (forceRun) {
            // A forced run always heads toward positive x, and only y and z steer. With s = 4,
            // direction (-1, 0, 1) gives the target (6, 0, 6).
            const Vec3 across = Normalised({0, direction.y, direction.z});
            target = Vec3(runFactor * s, runFactor * s * across.y, runFactor * s * across.z);
        } else {
            target = Normalised(direction) * s;
        }
        // Slowed to a stop or below, a body stands rather than drift or run backwards.
        const Vec3 velocity = s <= 0       ? Vec3(0)
                              : instantAcc ? target
                                           : MoveTowards(rb->Velocity(), target, s * accelerationShare);
        // With s = 3 and no `instantAcc` the change is at most 0.3 a call, so full speed from rest
        // takes ten calls.
        rb->SetVelocity(velocity);
        const bool moving = glm::length(direction) > 0;
        // Walking reports the speed without its multiplier, a forced run with it.
        if (animator) animator->SetFloat("speed", forceRun ? s : moving ? speed : 0);
    }
    const Vec3 velocity = rb->Velocity();
    // Compares squared lengths, so 1e-10 means a speed of 1e-5. Below it `lastDir` is kept, and a
    // standing fighter still has a direction.
    if (glm::dot(velocity, velocity) >= stillVelocity) {
        lastMove = Time::Now();
        lastDir = velocity;
    }
}

Vec3 Movement::GetDir(bool allowZero) const {
    // No motion has been recorded yet, and a zero vector cannot be normalised.
    if (lastDir == Vec3(0)) return allowZero ? Vec3(0) : Self().Right();
    return glm::normalize(lastDir);
}

void Movement::SetPositionX(float x) {
    const Vec3 position = Self().Position();
    Self().SetPosition({x, position.y, position.z});
}
