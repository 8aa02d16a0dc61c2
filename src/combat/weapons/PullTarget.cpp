/*
 * Listens to the hits of the controller on its own object and slides each hit unit that has a
 * rigidbody to a point just before the attacker. The point is taken at the moment of the hit and
 * does not follow an attacker who walks on.
 */
#include "combat/weapons/PullTarget.h"

#include "combat/units/Unit.h"
#include "combat/weapons/WeaponController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Tweens.h"
#include "stages/run/StageSpawner.h"

REGISTER_TYPE(PullTarget);

namespace {

constexpr float pullTime = 0.3f;
constexpr float fieldBorder = 1;
/// Just in front of the attacker, so that the pulled one stands before it.
const Vec3 pullOffset{0, 0, -0.2f};

}  // namespace

void PullTarget::Describe(Type<PullTarget>&) {}

void PullTarget::OnStart() {
    weaponController = GetComponent<WeaponController>();
    if (weaponController) weaponController->onImpact.Subscribe(this, &PullTarget::PullUnit);
}

void PullTarget::PullUnit(Ref<Unit> other, Ref<Weapon>) {
    if (!other) return;
    const Ref<Rigidbody> body = other->GetComponent<Rigidbody>();
    if (!body) return;
    Vec3 target = Self().Position() + pullOffset;
    // The attacker may stand at the edge of the field, so the point is clamped whenever a stage
    // spawner exists.
    if (StageSpawner::instance) target = StageSpawner::ClampPointInBoundary(target, fieldBorder);
    Tweens::Move(body->Self(), target, pullTime);
}
