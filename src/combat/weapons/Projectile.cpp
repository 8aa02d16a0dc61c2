/*
 * Flies a shot from launch to its hits. The Launch overloads settle weapon, controller and numbers
 * and end in the one taking range, radius and damage, which starts the movement and any timed
 * explosion. Contacts come from the trigger callbacks and from a sweep over the path of each
 * physics step, and both lead to Contact, which explodes, starts repeated damage or hits once.
 * Damage is dealt through Hit from a Strike, a copy of what the hit needs, so an area hit can go
 * on after the projectile is destroyed.
 */
#include "combat/weapons/Projectile.h"

#include <algorithm>

#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/Tweens.h"
#include "stages/enemies/DecalWarning.h"
#include "stages/run/GameController.h"
#include "stages/run/StageSpawner.h"

REGISTER_TYPE(Projectile);

namespace {

constexpr int targetDraws = 20;
constexpr float fallSeconds = 1;
constexpr float hitOffset = 0.5f;
constexpr float defaultSweepRadius = 0.1f;
const Vec3 vfxOffset{0, 0, 1};
const Vec3 hitVfxOffset{0, 2, 0};

// Returns zero for points that coincide, where dividing by the length would give no valid
// direction.
Vec3 DirectionOrZero(Vec3 from, Vec3 to) {
    const Vec3 offset = to - from;
    const float length = glm::length(offset);
    return length <= 1e-5f ? Vec3(0) : offset / length;
}

Vec3 Flat(Vec3 point) {
    return {point.x, 0, point.z};
}

float SweepRadius(const Collider* collider) {
    // A null collider fails the cast as well, so a projectile without one gets the default radius.
    const auto* sphere = dynamic_cast<const SphereCollider*>(collider);
    if (!sphere) return defaultSweepRadius;
    const Vec3 scale = sphere->Self().WorldScale();
    // The largest axis counts: a radius of 0.5 at a scale of (1, 2, 1) sweeps with 1.
    return sphere->Radius() * std::max({scale.x, scale.y, scale.z});
}

}  // namespace

void Projectile::Describe(Type<Projectile>& type) {
    type.Field("speed", &Projectile::speed);
    type.Field("explodeDelay", &Projectile::explodeDelay);
    type.Field("layer", &Projectile::layer);
    type.Field("vfx", &Projectile::vfx);
    type.Field("offsetVfxDelay", &Projectile::offsetVfxDelay);
    type.Field("hitVFX", &Projectile::hitVFX);
    type.Field("range", &Projectile::range);
    type.Field("radius", &Projectile::radius);
    type.Field("damage", &Projectile::damage);
    type.Field("damageMultiplier", &Projectile::damageMultiplier);
    type.Field("dotDelay", &Projectile::dotDelay);
    type.Field("explodeOnContact", &Projectile::explodeOnContact);
    type.Field("randomOffsetRange", &Projectile::randomOffsetRange);
    type.Field("targetAlliance", &Projectile::targetAlliance);
    type.Field("easeType", &Projectile::easeType);
    type.Field("controllerDependent", &Projectile::controllerDependent);
    type.Field("dontDestroyOnExplode", &Projectile::dontDestroyOnExplode);
    type.Field("faceTarget", &Projectile::faceTarget);
    type.Field("showDecalWarning", &Projectile::showDecalWarning);
    type.Field("scaleToWeapon", &Projectile::scaleToWeapon);
    type.Field("homing", &Projectile::homing);
    type.Field("easeTypeY", &Projectile::easeTypeY);
    type.Field("spriteRenderer", &Projectile::spriteRenderer);
    type.Field("usedWeapon", &Projectile::usedWeapon);
    type.Field("onDestroy", &Projectile::onDestroy);
    // Launch is overloaded, so the cast picks the version without arguments.
    type.Action("Launch", static_cast<void (Projectile::*)()>(&Projectile::Launch));
}

void Projectile::OnCreate() {
    col = GetComponent<Collider>();
    rb = GetComponent<Rigidbody>();
    if (!spriteRenderer) spriteRenderer = Self().GetComponentInChildren<SpriteRenderer>(Inactive::include);
    lastStepPosition = Self().Position();
}

void Projectile::Launch(const Ref<WeaponController>& weaponController, const Ref<Weapon>& weapon,
                        const Ref<Sprite>& overrideSprite, const Ref<SceneObject>& overrideVFX) {
    if (!Self().IsActive()) Self().SetActive(true);
    if (overrideSprite && spriteRenderer) spriteRenderer->SetSprite(overrideSprite);
    if (overrideVFX) vfx = overrideVFX;
    usedWeaponcontroller = weaponController;
    // A weapon passed in wins over the controller's current one; with neither, a weapon already
    // set on the projectile stays in use.
    if (weapon) {
        usedWeapon = weapon;
    } else if (weaponController) {
        usedWeapon = weaponController->weapon;
    }
    if (usedWeapon && !usedWeaponcontroller) usedWeaponcontroller = usedWeapon->weaponController;
    // Without a weapon the projectile's own range, radius and damage apply. The controller is
    // passed as null in both calls because it is already stored, and null leaves it as it is.
    if (!usedWeapon) return Launch(range, radius, damage, nullptr);
    if (scaleToWeapon) Self().SetLocalScale(Vec3(usedWeapon->Self().WorldScale().x));
    Launch(usedWeapon->weaponData->range, usedWeapon->weaponData->radius, usedWeapon->Damage(), nullptr);
}

void Projectile::Launch(float newRange, float newRadius, float newDamage,
                        const Ref<WeaponController>& weaponController) {
    launched = true;
    if (weaponController) usedWeaponcontroller = weaponController;
    if (usedWeaponcontroller) {
        // The stats are copied at launch, so later hits use the values of that moment. A radius of
        // 2 with a bonus of 0.25 becomes 2.5.
        usedStatusData = usedWeaponcontroller->StatusData();
        newRadius *= 1 + usedStatusData.GetTotalValue(StatusType::radius);
    }
    if (!Self().IsActive()) Self().SetActive(true);
    startPos = Self().Position();
    lastStepPosition = startPos;
    range = newRange;
    // Move falls back on this point and draws its warning with the radius, so all of these are set
    // before it is called.
    aheadOfLaunch = startPos + Self().Right() * range;
    radius = newRadius;
    damage = newDamage;
    Move();
    // This follows Move because facing the target turns the object and with it Right(). A body
    // under gravity takes its range as launch speed.
    if (rb) rb->SetVelocity(Self().Right() * (rb->UsesGravity() ? range : speed));
    if (explodeDelay > 0) {
        // With a delay of 2 and an offset of -0.5 the effect appears at 1.5 seconds and the
        // explosion comes at 2; Explode then finds the effect present and spawns no second one.
        if (vfx) Delay(explodeDelay + offsetVfxDelay, [this] { SpawnVfx(); });
        Delay(explodeDelay, [this] { Explode(nullptr); });
    }
}

void Projectile::Launch() {
    Launch(range, radius, damage, usedWeaponcontroller);
}

// Aims at the closest unit of the target side and starts the way there. Without a target side it
// leaves the flight to the velocity set in Launch. A homing projectile takes one step per call and
// is called again at each physics step, so it picks its target anew each time.
void Projectile::Move() {
    if (targetAlliance == Alliance::none) {
        if (showDecalWarning) ShowWarning(Self().Position());
        return;
    }
    std::vector<Ref<Unit>>* side = GameController::allianceUnits.Find(targetAlliance);
    const Ref<Unit> target = side ? GameController::CheckClosestUnit(Self().Position(), *side) : nullptr;
    // With nobody left on that side, it goes on the way it was launched.
    targetPoint = target ? DrawTargetPoint(target->Self()) : aheadOfLaunch;
    if (showDecalWarning) ShowWarning(targetPoint);
    if (faceTarget) {
        const Vec3 toward = Flat(targetPoint) - Flat(Self().Position());
        if (glm::length(toward) > 1e-5f) {
            // The yaw turns local x, the flight direction, towards the target: a target straight
            // along +z gives -90 degrees.
            const float yaw = glm::degrees(std::atan2(-toward.z, toward.x));
            Self().SetAngles({0, yaw, 0});
        }
    }
    const Vec3 goal = Flat(targetPoint);
    if (homing) {
        const Vec3 here = Self().Position();
        const float step = speed * Time::Delta();
        const float left = glm::distance(here, goal);
        // Landing on the goal when it is within one step prevents overshooting and also avoids
        // dividing by a distance of 0.
        Self().SetPosition(left <= step ? goal : here + (goal - here) / left * step);
        return;
    }
    Tween move = Tweens::Move(Self(), goal, speed).SetSpeedBased().SetEase(easeType);
    // Without a delay the arrival sets off the explosion. With one, the timer from Launch does,
    // and the optional second tween brings the height to 0 in its own time.
    if (explodeDelay <= 0) {
        move.OnComplete([this] { Explode(nullptr); });
    } else if (easeTypeY) {
        Tweens::Move(Self(), Axis::y, 0, fallSeconds).SetEase(*easeTypeY);
    }
}

Vec3 Projectile::DrawTargetPoint(const SceneObject& unit) const {
    const Vec3 at = unit.Position();
    Vec3 point;
    // Draws again while the point lies outside the stage; after 20 misses the last point is used
    // even so.
    for (int draw = 0; draw < targetDraws; ++draw) {
        const Vec2 offset = Random::Shared().InsideUnitCircle() * randomOffsetRange;
        point = {at.x + offset.x, at.y * 2, at.z + offset.y};
        // Outside a stage there is no field to keep to.
        if (!StageSpawner::instance || StageSpawner::IsPointInBoundary(point, 0)) break;
    }
    return point;
}

void Projectile::ShowWarning(Vec3 at) {
    // A homing projectile comes here at each step, so the earlier circle is removed before a new
    // one is made.
    if (circleWarn) circleWarn->Destroy();
    circleWarn = DecalWarning::CircleWarn(at, 0, Vec3(radius));
}

void Projectile::OnPhysicsStep() {
    // A shot without gravity that has flown its range is removed without exploding. A range of 0
    // means no limit.
    if (launched && rb && !rb->UsesGravity() && range > 0 && glm::distance(Self().Position(), startPos) >= range) {
        Self().Destroy();
        return;
    }
    // Homing moves first so that the sweep covers this step's path, and the position is recorded
    // last as the start of the next sweep.
    if (launched && homing) Move();
    if (launched) SweepPassed();
    lastStepPosition = Self().Position();
}

// Finds colliders that a fast projectile jumped over between two physics steps. With a radius of
// 0.1, a step of 0.6 is swept and one of 0.05 is not.
void Projectile::SweepPassed() {
    const Vec3 here = Self().Position();
    const float reach = glm::distance(lastStepPosition, here);
    const float sweepRadius = SweepRadius(col.Get());
    // Leaving here on short steps also keeps the division by `reach` below from meeting 0.
    if (!col || reach <= sweepRadius) return;
    const std::vector<Ref<Collider>> overlapping = Physics::OverlapSphere(here, sweepRadius, layer);
    for (const CastHit& hit :
         Physics::SphereCastAll(lastStepPosition, sweepRadius, (here - lastStepPosition) / reach, reach, layer)) {
        if (!hit.collider || hit.collider == col || Lists::Contains(touching, hit.collider)) continue;
        // A collider that still overlaps at the end of the step is left to the trigger callback,
        // so that it is not hit twice.
        if (Lists::Contains(overlapping, hit.collider)) continue;
        Contact(*hit.collider);
        if (doneHit || exploded) return;
    }
}

void Projectile::OnTriggerEnter(Collider& other) {
    // `touching` lets a collider through once per entry, until OnTriggerExit removes it.
    if (Lists::AddUnique(touching, Ref<Collider>(&other))) Contact(other);
}

void Projectile::OnTriggerExit(Collider& other) {
    std::erase(touching, Ref<Collider>(&other));
    if (dotDelay > 0) std::erase(hits, Ref<Collider>(&other));
}

void Projectile::Contact(Collider& other) {
    // A standing projectile with neither contact explosion nor repeated damage ignores contacts;
    // its timer can still explode it.
    if (speed == 0 && !explodeOnContact && dotDelay == 0) return;
    if (!layer.Contains(other.Self().GetLayer()) || doneHit) return;
    // Set before any damage, so that a second collider met in the same step does not use up the
    // projectile again.
    if (dotDelay == 0 && !dontDestroyOnExplode) doneHit = true;
    // The touched collider is not passed on: the area query does the damage, and a direct hit as
    // well would count twice.
    if (radius > 0) return Explode(nullptr);
    // A projectile touched before its launch is launched now, so that the hit below uses the
    // weapon's damage.
    if (!launched && usedWeapon) Launch(usedWeaponcontroller, usedWeapon);
    if (!spawnedVfx) SpawnVfx();
    if (dotDelay != 0) {
        Lists::AddUnique(hits, Ref<Collider>(&other));
        // Leaving and returning between two ticks finds the old routine still running, so no
        // second one adds its damage.
        if (!ticks[&other].IsRunning()) ticks[&other] = StartRoutine(TickDamage(&other));
        return;
    }
    Damage(other.Self(), Self().Position());
    if (!dontDestroyOnExplode) Self().Destroy();
}

// Damages at once and then after each delay while the collider stays in `hits`: with a delay of
// 0.5, a stay of 1.2 seconds gives hits at 0, 0.5 and 1.
Routine Projectile::TickDamage(Ref<Collider> other) {
    // The reference may turn null during a wait, so the key for the final erase is taken
    // beforehand. It is compared, not followed.
    const Collider* key = other.Get();
    while (other && Lists::Contains(hits, other)) {
        Damage(other->Self(), std::nullopt);
        co_await Wait::Seconds(dotDelay);
    }
    ticks.erase(key);
}

void Projectile::SpawnVfx() {
    if (!vfx) return;
    spawnedVfx = Spawn(vfx, Self().Position() - vfxOffset, vfx->Rotation());
    spawnedVfx->SetActive(true);
}

void Projectile::Explode(Collider* colHit) {
    // SweepPassed stops on this flag, and OnDestroy reads it to leave the explosion's effect in
    // place.
    exploded = true;
    if (colHit) Damage(colHit->Self(), std::nullopt);
    if (!spawnedVfx) SpawnVfx();
    const Vec3 here = Self().Position();
    std::vector<Ref<Collider>> inside = Physics::OverlapSphere(here, radius, layer);
    Routine area = HitArea(TakeStrike(), std::move(inside), here);
    if (GameController::instance) {
        // The area hit spans several frames, so it runs on the game controller, or on its own
        // without one, and not on the projectile, which may be destroyed just below.
        GameController::instance->StartRoutine(std::move(area));
    } else {
        Routines::Start(std::move(area));
    }
    if (!dontDestroyOnExplode) Self().Destroy();
    if (circleWarn) circleWarn->Destroy();
}

Projectile::Strike Projectile::TakeStrike() const {
    return {usedWeaponcontroller, usedWeapon, usedStatusData, damage * damageMultiplier, hitVFX};
}

// Spreads the hits over frames, one collider each: five colliders take four waits. The parameters
// are values because a coroutine keeps its own copies of them, while references could outlive what
// they point to.
Routine Projectile::HitArea(Strike strike, std::vector<Ref<Collider>> colliders, Vec3 from) {
    bool first = true;
    for (const Ref<Collider>& collider : colliders) {
        if (!first) co_await Wait::Frame();
        first = false;
        // A collider can be destroyed while the routine waits for its turn.
        if (collider) Hit(strike, collider->Self(), from, from);
    }
}

void Projectile::Damage(SceneObject& obj, std::optional<Vec3> fromPos) {
    const Vec3 here = Self().Position();
    Hit(TakeStrike(), obj, here, fromPos.value_or(here));
}

void Projectile::Hit(const Strike& strike, SceneObject& obj, Vec3 here, Vec3 from) {
    const Vec3 direction = DirectionOrZero(here, obj.Position());
    // With a controller, Impact receives the whole hit, at a point half a unit from the centre
    // towards the object. Without one the unit loses the plain damage, and the hit effect is
    // spawned here.
    if (strike.controller) {
        strike.controller->Impact(obj, here + direction * hitOffset, strike.damage, strike.weapon, &strike.stats, from);
        return;
    }
    const Ref<Unit> unit = obj.GetComponent<Unit>();
    if (!unit) return;
    unit->AddHealth(-strike.damage, "", "");
    if (strike.hitVFX) Spawn(strike.hitVFX, obj.Position() + hitVfxOffset, strike.hitVFX->Rotation())->SetActive(true);
}

void Projectile::OnDisable() {
    // Emptying `hits` also ends the loop condition of the damage ticks, and a projectile enabled
    // again starts without old contacts.
    hits.clear();
    touching.clear();
    ticks.clear();
}

void Projectile::OnDestroy() {
    onDestroy.Raise();
    // A negative offset shows the effect ahead of the explosion. If the projectile goes before
    // exploding, the effect is taken away with it.
    if (offsetVfxDelay < 0 && spawnedVfx && !exploded) spawnedVfx->Destroy();
}
