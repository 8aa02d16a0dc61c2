// What one shot of a `WeaponController` does, and how its hits are settled.

#include <algorithm>
#include <cmath>

#include "combat/player/Combo.h"
#include "combat/skills/ConditionedStats.h"
#include "combat/stats/StatusContainer.h"
#include "combat/stats/StatusEffectController.h"
#include "combat/ultimate/UltimateTrigger.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/utility/ExtendedBehaviour.h"
#include "data/utility/GlobalRandom.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/Tweens.h"
#include "stages/run/GameController.h"
#include "stages/run/StageSpawner.h"

namespace {

constexpr float tracerFlash = 0.05f;
// Width of the whole cone at a spread of 1. Each random turn covers half of it to either side, so
// an accuracy of 0 strays by at most 22.5 degrees per axis.
constexpr float spreadDegrees = 45;
constexpr float knockbackSpeed = 5;
constexpr float playerBorder = 0.5f;
constexpr float ultimateChargePerHit = 0.005f;

// Points that nearly coincide give a zero vector, because dividing by their distance would yield
// NaN or a meaningless direction.
Vec3 DirectionOrZero(Vec3 from, Vec3 to) {
    const Vec3 offset = to - from;
    const float length = glm::length(offset);
    return length <= 1e-5f ? Vec3(0) : offset / length;
}

bool DrawsTracer(WeaponType type) {
    return type != WeaponType::melee && type != WeaponType::chainsaw;
}

// A collider's object may be the unit itself or carry a UnitRef that points to it. Null means that
// the object belongs to no unit.
Ref<Unit> UnitOf(const SceneObject& object) {
    if (const Ref<Unit> unit = object.GetComponent<Unit>()) return unit;
    const Ref<UnitRef> unitRef = object.GetComponent<UnitRef>();
    return unitRef ? unitRef->unit : nullptr;
}

// The width grows from 0 to its own value and the second loop takes it back to 0, after which the
// tracer destroys itself. The caller must not keep it.
void FlashTracer(const Ref<LineRenderer>& tracer) {
    const float width = tracer->Width();
    Tween::To(
        tracer, [tracer] { return tracer->Width(); }, [tracer](float value) { tracer->SetWidth(value); }, width,
        tracerFlash)
        .From(0.0f)
        .SetLoops(2, Loop::yoyo)
        .OnComplete([tracer] {
            if (tracer) tracer->Self().Destroy();
        });
}

}  // namespace

void WeaponController::Shoot(Ref<Weapon> shooter, StatusContainerData stats) {
    if (!shooter) return;
    // The range stat is added in units and is not a factor: a range of 20 with a stat of 5 reaches
    // 25. Only rays use it.
    const float reach = shooter->weaponData->range + stats.GetTotalValue(StatusType::range);
    if (shooter->projectile) {
        ShootProjectile(*shooter);
    } else {
        ShootRay(*shooter, stats, reach);
    }
}

void WeaponController::ShootRay(Weapon& shooter, const StatusContainerData& stats, float reach) {
    const WeaponData& row = *shooter.weaponData;
    SceneObject& muzzle = UsedSpawnPoint();
    const Vec3 origin = muzzle.Position();

    Ref<LineRenderer> tracer;
    // Without linePref no tracer is drawn, even if the weapon brings its own bulletLine.
    if (linePref && DrawsTracer(row.weaponType)) {
        const Ref<LineRenderer>& look = shooter.bulletLine ? shooter.bulletLine : linePref;
        tracer = Spawn(look, origin, Quat(1, 0, 0, 0));
        tracer->Self().SetActive(true);
    }

    // Accuracy 0.6 with a stat of 0.25 gives 0.6 * 1.25 = 0.75, so the spread is 0.25 and each
    // turn stays within 0.125 * 45 = 5.625 degrees. The cap at 1 keeps the spread from going
    // negative, which would turn the random ranges around.
    const float spread = 1 - std::min(row.accuracy * (1 + stats.GetTotalValue(StatusType::accuracy)), 1.0f);
    Random& random = Random::Shared();
    const float r1 = random.Range(-spread / 2, spread / 2);
    const float r2 = random.Range(-spread / 2, spread / 2);
    const Vec3 direction = FromEuler({0, r1 * spreadDegrees, r2 * spreadDegrees}) * muzzle.Right();

    std::vector<CastHit> hits;
    // The sphere cast starts at the muzzle, so a target standing between the wielder and the
    // muzzle needs this extra ray.
    if (raycastFromThisObject) {
        const Vec3 own = Self().Position();
        const float distance = glm::distance(own, origin);
        hits = Physics::RaycastAll(own, DirectionOrZero(own, origin), distance, layer);
    }
    for (CastHit& hit : Physics::SphereCastAll(origin, row.radius, direction, reach, layer)) {
        // Objects are compared, not colliders, so one that both casts found, or that the sphere
        // met through several colliders, is not damaged again.
        const bool known = std::ranges::any_of(
            hits, [&](const CastHit& listed) { return &listed.collider->Self() == &hit.collider->Self(); });
        if (!known) hits.push_back(std::move(hit));
    }
    // The order decides who takes a shot that does not pierce, since the loop below ends after the
    // first accepted hit. Equal distances keep the order in which they were listed.
    std::ranges::stable_sort(hits, {}, &CastHit::distance);

    bool accepted = false;
    for (const CastHit& hit : hits) {
        // Only a hit that Impact accepts uses up the shot. Objects without a unit and dead units
        // return false, and the shot goes on to the next hit.
        if (accepted && !row.piercing) break;
        if (!hit.collider) continue;
        // The cast distance leads to the sphere's centre; adding the radius moves the point to its
        // front.
        const Vec3 point = origin + direction * (hit.distance + row.radius);
        // A damage of 0 makes Impact use the weapon's own. The |= has no short circuit, so a
        // piercing shot still settles every later hit.
        accepted |= Impact(hit.collider->Self(), point, 0, &shooter, &stats);
        if (tracer) tracer->SetPoint(1, point - tracer->Self().Position());
    }
    if (!tracer) return;
    // A miss or a piercing shot draws the full reach, replacing the end point set in the loop.
    if (!accepted || row.piercing) tracer->SetPoint(1, direction * reach);
    FlashTracer(tracer);
}

void WeaponController::ShootProjectile(Weapon& shooter) {
    SceneObject& muzzle = UsedSpawnPoint();
    Vec3 origin =
        &muzzle == &Self() ? shooter.Self().ToWorld(shooter.projectile->Self().LocalPosition()) : muzzle.Position();
    const Ref<SceneObject> scaler = GameController::instance ? GameController::instance->scaler : nullptr;
    const Ref<Projectile> projectile = Spawn(shooter.projectile, scaler);

    Ref<Sprite> sprite;
    Ref<SceneObject> effect;
    // A visible dummy hands its place and sprite to the real projectile and hides, so the two are
    // not seen together. It returns once the weapon's delay since its last attack is over, or when
    // the weapon is gone.
    if (const Ref<SpriteRenderer> dummy = shooter.dummyProjectile; dummy && dummy->Self().IsActiveInHierarchy()) {
        origin = dummy->Self().Position();
        sprite = dummy->GetSprite();
        effect = shooter.projectileVFX;
        dummy->Self().SetActive(false);
        const Ref<Weapon> owner = &shooter;
        ExtendedBehaviour::WaitFor(
            *this, [owner] { return !owner || Time::Now() - owner->lastAttack > owner->Delay(); },
            [dummy] {
                if (dummy) dummy->Self().SetActive(true);
            });
    }

    projectile->Self().SetPosition(origin);
    // Only the turn around y is passed on. Adding 360 before the remainder brings -90 to 270.
    projectile->Self().SetAngles({0, std::fmod(Self().Angles().y + 360, 360.0f), 0});
    projectile->Launch(this, &shooter, sprite, effect);

    // New projectiles go to the back, so the front is the oldest: with a limit of 3, the fourth
    // shot removes the first. A limit of 0 or less keeps no list.
    if (shooter.maxProjectileCount > 0) {
        shooter.instanceProjectiles.push_back(projectile);
        const Ref<Weapon> owner = &shooter;
        projectile->onDestroy.Subscribe(&shooter, [owner, projectile] {
            auto& live = owner->instanceProjectiles;
            std::erase(live, projectile);
            if (static_cast<int>(live.size()) > owner->maxProjectileCount) {
                const Ref<Projectile> oldest = live.front();
                live.erase(live.begin());
                if (oldest) oldest->Self().Destroy();
            }
        });
        if (static_cast<int>(shooter.instanceProjectiles.size()) > shooter.maxProjectileCount) {
            const Ref<Projectile> oldest = shooter.instanceProjectiles.front();
            // It leaves the list before it is destroyed, so its own onDestroy handler finds the
            // count within the limit and removes no other projectile.
            shooter.instanceProjectiles.erase(shooter.instanceProjectiles.begin());
            if (oldest) oldest->Self().Destroy();
        }
    }
    if (projectile->controllerDependent) {
        onDestroy.Clear();
        onDestroy.Subscribe(this, [projectile] {
            if (projectile) projectile->Self().Destroy();
        });
    }
}

float WeaponController::CalcDamage(float overrideDamage, const Ref<Weapon>& usedWeapon,
                                   const StatusContainerData& statusData, const Ref<Unit>& targetUnit) const {
    StatusContainer* target = targetUnit ? targetUnit->statusContainer.Get() : nullptr;
    const float base = overrideDamage == 0 && usedWeapon ? usedWeapon->Damage() : overrideDamage;
    float ammoBonus = 0;
    if (usedWeapon && usedWeapon->MaxAmmo() > 0) {
        // With 4 of 10 rounds left the share is 0.5, which makes 5 whole tenths. An attackByAmmo
        // of 0.02 then adds 0.1, and with a base of 20 and an attack of 0.3 the result is 20 * 1.4
        // = 28.
        const float share = static_cast<float>(usedWeapon->Ammo() + 1) / static_cast<float>(usedWeapon->MaxAmmo());
        ammoBonus = statusData.GetTotalValue(StatusType::attackByAmmo, target) * std::floor(share * 10);
    }
    return base * (1 + statusData.GetTotalValue(StatusType::attack, target) + ammoBonus);
}

bool WeaponController::Impact(SceneObject& hitTransform, Vec3 pos, float damage, const Ref<Weapon>& usedWeapon,
                              const StatusContainerData* statusData, std::optional<Vec3> from) {
    const Ref<Unit> unit = UnitOf(hitTransform);
    if (!unit || unit->Health() <= 0) return false;
    if (damage == 0 && usedWeapon) damage = usedWeapon->Damage();
    // Negative damage heals, because AddHealth gets it with its sign turned; such hits add neither
    // ultimate charge nor combo.
    if (damage >= 0 && ultimateTrigger)
        ultimateTrigger->SetSkillCharge(ultimateTrigger->SkillCharge() + ultimateChargePerHit);
    std::string kind;
    if (statusData) {
        StatusContainer* target = unit->statusContainer.Get();
        if (usedWeapon) damage = CalcDamage(damage, usedWeapon, *statusData, unit);
        // The critical roll comes after all other bonuses and multiplies their result: 50 with a
        // criticalDamage of 0.5 becomes 75. It also applies to hits without a weapon.
        if (GlobalRandom::Generator().Value() <= statusData->GetTotalValue(StatusType::criticalRate, target)) {
            damage += damage * statusData->GetTotalValue(StatusType::criticalDamage, target);
            kind = "critical";
        }
        // The flag is set at the end of this method, so further victims of a piercing shot do not
        // trigger the hit buffs again.
        if (!hitTriggered) statusData->TriggerBuff(SkillTriggerType::hit, target, damage);
        if (unit->statusEffectController) unit->statusEffectController->ApplyStatusEffect(*statusData, damage);
    }
    const Ref<Weapon>& source = usedWeapon ? usedWeapon : weapon;
    unit->AddHealth(-damage, source ? source->Id() : std::string(), kind);
    if (usedWeapon && usedWeapon->hitVfx) {
        const Ref<SceneObject> effect =
            Spawn(usedWeapon->hitVfx, Vec3(pos.x, pos.y, Self().Position().z - 0.1f), Quat(1, 0, 0, 0));
        effect->SetActive(true);
    }
    if (damage >= 0 && combo) combo->AddCombo();
    // Knockback multiplies by 1 minus this value; above 1 the push would turn into a pull.
    unit->knockbackResist = std::min(unit->knockbackResist, 1.0f);
    onImpact.Raise(unit, usedWeapon);
    if (usedWeapon && statusData) Knockback(hitTransform, *unit, pos, *usedWeapon, *statusData, from);
    hitTriggered = true;
    return true;
}

void WeaponController::Knockback(SceneObject& hitTransform, Unit& unit, Vec3 pos, Weapon& usedWeapon,
                                 const StatusContainerData& statusData, std::optional<Vec3> from) {
    // A knockback of 2, a stat of 0.5 and a resistance of 0.25 give 2 * 1.5 * 0.75 = 2.25 units.
    // Full resistance gives 0 and leaves the unit's movement alone.
    const float distance = usedWeapon.weaponData->knockback * (1 + statusData.GetTotalValue(StatusType::knockback)) *
                           (1 - unit.knockbackResist);
    if (distance == 0) return;
    const Vec3 source = from.value_or(Self().Position());
    // The push starts at the point of impact and leads away from `from`, or from the wielder when
    // none is given.
    Vec3 target = pos + DirectionOrZero(source, hitTransform.Position()) * distance;
    if (unit.Self().Tag() == "Player" && StageSpawner::instance)
        target = StageSpawner::ClampPointInBoundary(target, playerBorder);
    // The height is left alone. Each axis moves at its own constant speed, so a push of 3 along x
    // and 4 along z ends after 0.6 and 0.8 seconds.
    Tweens::Move(hitTransform, Axis::x, target.x, knockbackSpeed).SetSpeedBased();
    Tweens::Move(hitTransform, Axis::z, target.z, knockbackSpeed).SetSpeedBased();
}
