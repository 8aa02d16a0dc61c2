/*
 * Runs an enemy's rolling charge as a loop of waits and tweens. Roll starts the wait in RollAfter,
 * which leads to RollOnce, and the end of that tween calls Roll again. `rollCount` counts the
 * rolls of a series, and an active `rollingEffect` marks the series as under way, which sets both
 * the next wait and the easing. FinishRoll ends a series by putting back the weapon radius,
 * knockback resistance and movement that the rolls changed.
 */
#include "stages/enemies/RollingAttack.h"

#include "app/widgets/world/RotateTransform.h"
#include "combat/movement/Movement.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Tweens.h"
#include "stages/enemies/EnemyController.h"

namespace {

/// How far past the player each roll but the last carries on.
constexpr float overshoot = 25;

}  // namespace

void RollingAttack::Describe(Type<RollingAttack>& type) {
    type.Field("cooldown", &RollingAttack::cooldown);
    type.Field("maxRollCount", &RollingAttack::maxRollCount);
    type.Field("delay", &RollingAttack::delay);
    type.Field("radius", &RollingAttack::radius);
    type.Field("speed", &RollingAttack::speed);
    type.Field("rollingEffect", &RollingAttack::rollingEffect);
    type.Field("animator", &RollingAttack::animator);
    type.Field("rotateTransform", &RollingAttack::rotateTransform);
    type.Action("Roll", &RollingAttack::Roll);
}
REGISTER_TYPE(RollingAttack);

void RollingAttack::OnStart() {
    enemy = GetComponent<EnemyController>();
    if (!animator) animator = Self().GetComponentInChildren<Animator>();
    // Called before the effect is hidden, so an effect left active in the scene makes the first
    // wait `delay` rather than `cooldown`.
    Roll();
    if (rollingEffect) rollingEffect->SetActive(false);
    const Ref<Unit> unit = GetComponent<Unit>();
    const Ref<WeaponController> controller = GetComponent<WeaponController>();
    // The resting values that FinishRoll writes back; they have to be read before the first roll
    // overwrites them.
    defKnockbackResist = unit->knockbackResist;
    if (controller && controller->weapon) defRadius = controller->weapon->weaponData->radius;
    unit->die.Subscribe(this, [this] {
        // Killing the tween keeps its completion from starting another roll, and stopping the
        // routine cancels a wait already running.
        Tween::KillAll(&Self());
        FinishRoll();
        rolling.Stop();
    });
}

void RollingAttack::Roll() {
    rolling.Stop();
    // Rolls within a series are `delay` apart, 1 second by default, and series are `cooldown`
    // apart, 3 seconds. FinishRoll hides the effect, so a Roll that follows it takes the longer
    // wait.
    rolling = StartRoutine(RollAfter(rollingEffect && rollingEffect->IsActive() ? delay : cooldown));
}

Routine RollingAttack::RollAfter(float wait) {
    co_await Wait::Seconds(wait);
    if (rotateTransform) rotateTransform->SetEnabled(true);
    if (animator) animator->SetBool("roll", true);
    if (GetComponent<Unit>()->Health() <= 0) co_return;
    RollOnce();
}

void RollingAttack::RollOnce() {
    const Ref<Unit> target = enemy ? enemy->ClosestUnit() : nullptr;
    const Ref<PlayerController> player = PlayerController::Instance();
    if (!target || !player) {
        // With nobody to roll at, the series ends and the next try comes after the cooldown.
        FinishRoll();
        Roll();
        return;
    }
    ++rollCount;
    lastUse = Time::Now();
    const Ref<WeaponController> controller = GetComponent<WeaponController>();
    if (controller && controller->weapon) controller->weapon->weaponData->radius = radius;
    const Ref<Movement> movement = GetComponent<Movement>();
    const Vec3 own = Self().Position();
    const Vec3 toTarget = target->Self().Position() - own;
    if (movement) {
        movement->Move(toTarget, true, true);
        // Paused once a series, on its first roll; FinishRoll lifts it.
        if (rollCount == 1) movement->SetPaused(true);
    }
    const float playerX = player->Self().Position().x;
    const bool last = rollCount >= maxRollCount;
    // The target's side sets the direction, but the distance is measured from the player. With
    // both at x 10 and the bear at 0, the first roll ends at 35, the second at -15 and the third
    // at 35; the fourth, the last by default, stops at 10.
    const float destination = last ? playerX : target->Self().Position().x >= own.x ? playerX + overshoot
                                                                                    : playerX - overshoot;
    GetComponent<Unit>()->knockbackResist = 1;
    // Read before the effect is switched on below: the first roll gathers speed, and later ones
    // run evenly.
    const bool underWay = rollingEffect && rollingEffect->IsActive();
    const float seconds = std::abs(destination - own.x) / speed;
    Tweens::Move(Self(), Axis::x, destination, seconds)
        .SetEase(underWay ? Ease::linear : Ease::inQuad)
        .OnComplete([this, last, target] {
            ExtendedBehaviour::CallbackWithTryCatch(
                [&] {
                    if (last) {
                        FinishRoll();
                    } else if (target) {
                        // The tween moves x only, so the bear is put on the target's row between
                        // rolls.
                        ExtendedBehaviour::SetZ(Self(), target->Self().Position().z);
                    }
                    Roll();
                },
                "rolling: ");
        });
    if (rollingEffect) rollingEffect->SetActive(true);
}

void RollingAttack::FinishRoll() {
    if (rollingEffect) rollingEffect->SetActive(false);
    const Ref<Movement> movement = GetComponent<Movement>();
    // A series that never began has paused nothing, so there is nothing to lift. This must run
    // before `rollCount` is cleared.
    if (movement && rollCount > 0) movement->SetPaused(false);
    if (animator) animator->SetBool("roll", false);
    if (rotateTransform) {
        rotateTransform->SetEnabled(false);
        const Vec3 angles = rotateTransform->Self().LocalAngles();
        // Takes out the turn about z that the spin may have left, so the body stands upright
        // again.
        rotateTransform->Self().SetLocalAngles({std::abs(angles.x), std::abs(angles.y), 0});
    }
    rollCount = 0;
    const Ref<WeaponController> controller = GetComponent<WeaponController>();
    if (controller && controller->weapon) controller->weapon->weaponData->radius = defRadius;
    GetComponent<Unit>()->knockbackResist = defKnockbackResist;
}
