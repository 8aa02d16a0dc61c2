/*
 * Lets a test target take blows through Hit, which plays the flinch and, if there is a Unit, deals
 * damage and status effects. OnStart must have run first, since it finds the animator and the
 * unit.
 */
#include "app/debug/Dummy.h"

#include "combat/stats/StatusContainer.h"
#include "combat/stats/StatusEffectController.h"
#include "combat/units/Unit.h"
#include "data/utility/GlobalRandom.h"
#include "platform/animation/Animator.h"

namespace {

/// How long a fallen dummy lies before it stands up.
constexpr float standUpSeconds = 1;

}  // namespace

void Dummy::Describe(Type<Dummy>& type) {
    type.Field("damage", &Dummy::damage);
    type.Field("criticalRate", &Dummy::criticalRate);
    type.Field("criticalDamage", &Dummy::criticalDamage);
    type.Field("statusData", &Dummy::statusData);
    type.Action("Hit", &Dummy::Hit);
}
REGISTER_TYPE(Dummy);

void Dummy::OnStart() {
    animator = GetComponent<Animator>();
    unit = GetComponent<Unit>();
    if (unit) {
        // Restoring waits out the delay, so the dummy lies fallen for a moment before its health
        // returns.
        unit->die.Replace(this, [this] { Delay(standUpSeconds, [this] { unit->RestoreHealth(); }); });
    }
}

void Dummy::Hit() {
    animator->SetTrigger("hit");
    if (!unit) return;
    const bool critical = GlobalRandom::Generator().Value() < criticalRate;
    // Health is added, so damage goes in as a negative number. With damage 10 and criticalDamage
    // 0.5, a critical blow takes 10 * 1.5 = 15.
    unit->AddHealth(-(critical ? damage * (1 + criticalDamage) : damage), "Test Rig", critical ? "critical" : "");
    const std::optional<StatusContainerData> effects = StatusContainer::ParseStatusData(statusData);
    // The effects get the plain damage, even after a critical blow.
    if (effects && unit->statusEffectController) unit->statusEffectController->ApplyStatusEffect(*effects, damage);
}
