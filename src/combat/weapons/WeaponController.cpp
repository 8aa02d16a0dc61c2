#include "combat/weapons/WeaponController.h"

#include <algorithm>

#include "app/widgets/AnimationHelper.h"
#include "combat/movement/Movement.h"
#include "combat/stats/StatusContainer.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {

/// How long an attack waits for the animator to take its trigger before it counts as void.
constexpr float triggerTimeout = 0.1f;

Ref<Unit> UnitOf(SceneObject& hit) {
    if (const Ref<Unit> unit = hit.GetComponentInParent<Unit>()) return unit;
    if (const Ref<UnitRef> link = hit.GetComponentInParent<UnitRef>()) return link->unit;
    return nullptr;
}

}  // namespace

REGISTER_TYPE(WeaponController);

void WeaponController::Describe(Type<WeaponController>& type) {
    type.Field("layer", &WeaponController::layer);
    type.Field("spawnPoint", &WeaponController::spawnPoint);
    type.Field("currentWeapon", &WeaponController::currentWeapon);
    type.Field("onImpact", &WeaponController::onImpact);
    type.Field("onEmptyAmmo", &WeaponController::onEmptyAmmo);
    type.Action("Press", &WeaponController::Press);
    type.Action("Attack", &WeaponController::Attack);
}

void WeaponController::OnCreate() {
    statusContainer = GetComponent<StatusContainer>();
    movement = GetComponent<Movement>();
    animator = Self().GetComponentInChildren<Animator>();
    if (!animator) return;
    const Ref<AnimationHelper> helper = animator->GetComponent<AnimationHelper>();
    if (!helper) {
        Log::Error("{} has an animator on {} and a null animationHelper", Self().Name(), animator->Self().Name());
        return;
    }
    helper->listFunction["attackExecute"].Subscribe(this, [this] { Execute(); });
}

void WeaponController::OnEnable() {
    attacking = false;
}

bool WeaponController::HaveAmmo() const {
    return currentWeapon && (currentWeapon->Ammo() > 0 || currentWeapon->MaxAmmo() == 0);
}

SceneObject& WeaponController::UsedSpawnPoint() const {
    if (currentWeapon && currentWeapon->spawnPoint) return *currentWeapon->spawnPoint;
    return spawnPoint ? *spawnPoint : Self();
}

void WeaponController::Press(bool state) {
    if (!IsEnabled() || !currentWeapon) return;
    if (!state) {
        pressed = false;
        return;
    }
    pressed = true;
    if (HaveAmmo()) Attack();
    if (currentWeapon->MaxAmmo() > 0 && currentWeapon->Ammo() == 0) onEmptyAmmo.Raise();
}

void WeaponController::Attack() {
    if (!currentWeapon || attacking || !HaveAmmo()) return;
    if (Time::Now() - lastAttack < currentWeapon->Delay()) return;
    if (!animator) {
        lastAttack = Time::Now();
        Execute();
        return;
    }
    attacking = true;
    attackingWeapon = currentWeapon;
    animator->SetTrigger("attack");
    StartRoutine(AwaitAttack("attack"));
}

Routine WeaponController::AwaitAttack(std::string trigger) {
    const float asked = Time::Now();
    co_await Wait::Until(
        [this, asked, trigger] { return animator->GetFloat(trigger) == 0 || Time::Now() - asked >= triggerTimeout; });
    attacking = false;
    if (animator->GetFloat(trigger) != 0) {
        attackingWeapon = nullptr;
        Log::Info("attack not valid");
        animator->ResetTrigger(trigger);
        co_return;
    }
    lastAttack = Time::Now();
}

void WeaponController::Execute() {
    if ((attackingWeapon && attackingWeapon != currentWeapon) || !IsEnabled() || !currentWeapon) return;
    attackingWeapon = nullptr;
    if (currentWeapon->Ammo() > 0) currentWeapon->SetAmmo(currentWeapon->Ammo() - 1);
    Shoot(currentWeapon);
}

void WeaponController::Shoot(const Ref<Weapon>& weapon) {
    const WeaponData& row = *weapon->weaponData;
    const SceneObject& muzzle = UsedSpawnPoint();
    const Vec3 direction = Self().Right();
    std::vector<CastHit> hits =
        Physics::SphereCastAll(muzzle.Position(), std::max(row.radius, 0.05f), direction, row.range, layer);
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    bool accepted = false;
    for (const CastHit& hit : hits) {
        if (accepted && !row.piercing) break;
        accepted = Impact(hit.collider->Self(), 0, weapon) || accepted;
    }
}

float WeaponController::CalcDamage(float overrideDamage, const Weapon& usedWeapon) const {
    const float base = overrideDamage != 0 ? overrideDamage : usedWeapon.Damage();
    const float attack = statusContainer ? statusContainer->data.GetTotalValue(StatusType::attack) : 0;
    return base * (1 + attack);
}

bool WeaponController::Impact(SceneObject& hit, float damage, const Ref<Weapon>& usedWeapon) {
    const Ref<Unit> unit = UnitOf(hit);
    if (!unit || unit->Health() <= 0) return false;
    if (usedWeapon) damage = CalcDamage(damage, *usedWeapon);
    unit->AddHealth(-damage, currentWeapon ? currentWeapon->Id() : "");
    unit->knockbackResist = std::min(unit->knockbackResist, 1.f);
    onImpact.Raise(unit, usedWeapon);
    return true;
}
