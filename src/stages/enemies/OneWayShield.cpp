/*
 * Puts a timed shield on an enemy. OnUpdate waits out `delay` and raises the shield once the
 * weapon is ready, while `raised` keeps it from raising another. UseShield halts the bearer,
 * hardens its Unit and schedules the fall, which undoes all of that and stamps `lastUse` again, so
 * the delay counts from the fall and not from the raise.
 */
#include "stages/enemies/OneWayShield.h"

#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "platform/animation/Animator.h"
#include "stages/enemies/EnemyController.h"

namespace {

constexpr float shieldSeconds = 3;
constexpr float shieldDefense = 0.8f;
constexpr float shieldKnockbackResist = 0.8f;

}  // namespace

void OneWayShield::Describe(Type<OneWayShield>& type) {
    type.Field("delay", &OneWayShield::delay);
    type.Action("UseShield", &OneWayShield::UseShield);
}
REGISTER_TYPE(OneWayShield);

void OneWayShield::OnStart() {
    enemyController = GetComponent<EnemyController>();
    unit = GetComponent<Unit>();
}

void OneWayShield::OnUpdate() {
    // `lastUse` starts at 0, so with a delay of 5 no shield rises here before the clock reads 5.
    if (raised || Time::Now() - lastUse < delay) return;
    const Ref<WeaponController> controller = GetComponent<WeaponController>();
    if (controller && controller->IsEnabled() && controller->weapon && controller->weapon->Ready()) UseShield();
}

void OneWayShield::UseShield() {
    // Looked up on first use and then kept; an enemy without an Animator still gets the shield's
    // effects.
    if (!animator) animator = Self().GetComponentInChildren<Animator>();
    if (animator) animator->SetTrigger("shield");
    lastUse = Time::Now();
    raised = true;
    if (enemyController) enemyController->pauseMove = true;
    unit->defense = shieldDefense;
    unit->knockbackResist = shieldKnockbackResist;
    Delay(shieldSeconds, [this] {
        lastUse = Time::Now();
        raised = false;
        unit->defense = 0;
        unit->knockbackResist = 0;
        if (enemyController) enemyController->pauseMove = false;
    });
}
