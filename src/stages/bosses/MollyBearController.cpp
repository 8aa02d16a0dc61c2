/*
 * Drives a boss whose single looping coroutine picks attacks by phase, lending each special's
 * weapon to the shared weapon controller and then putting the bite back. Each special equips,
 * marks the ground, presses the weapon and waits out its recovery. The dash is split in two: the
 * coroutine stores the end point, and an action bound to the animation later moves the body there
 * with the contact collider on. Flags shared between tweens, callbacks and coroutines tell when a
 * leap or charge is over, and death clears them.
 */
#include "stages/bosses/MollyBearController.h"

#include <algorithm>

#include "app/widgets/world/ColliderCallbacks.h"
#include "combat/movement/Movement.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/utility/ExtendedBehaviour.h"
#include "data/utility/GlobalRandom.h"
#include "platform/animation/Animator.h"
#include "platform/core/Lists.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Tweens.h"
#include "stages/bosses/BossWeaponRow.h"
#include "stages/enemies/DecalWarning.h"
#include "stages/run/StageSpawner.h"

namespace {

constexpr float openingRest = 3;
constexpr int dashPhase = 1;
constexpr int laserPhase = 2;
constexpr int ragePhase = 3;
constexpr float rageDashDelay = 6;
constexpr float rageLaserDelay = 10;
constexpr float laserBorder = 1;
/// Far enough to the left to reach the edge from anywhere in the field.
constexpr float towardLeftEdge = 100;
constexpr float leapWindUp = 0.5f;
// Upper bound of the random lead: a dash is aimed from 0 to 2.5 times the hero's walking direction
// ahead of the target.
constexpr float aimSpread = 2.5f;
/// Seconds from the press of each attack to its blow, for which its reach shows on the ground.
constexpr float stompWarning = 0.7f;
constexpr float dashWarning = 0.8f;
constexpr float laserWarning = 1.1f;
constexpr float dashWidth = 2.4f;
constexpr float laserWidth = 1.4f;
constexpr float groundMark = 0.02f;

}  // namespace

void MollyBearController::Describe(Type<MollyBearController>& type) {
    type.Base<BossController>();
    type.Field("biteWeapon", &MollyBearController::biteWeapon);
    type.Field("stompWeapon", &MollyBearController::stompWeapon);
    type.Field("dashWeapon", &MollyBearController::dashWeapon);
    type.Field("laserWeapon", &MollyBearController::laserWeapon);
    type.Field("dashCollider", &MollyBearController::dashCollider);
    type.Action("DashExecute", &MollyBearController::DashExecute);
}
REGISTER_TYPE(MollyBearController);

void MollyBearController::SetUp() {
    BossController::SetUp();
    if (biteWeapon) {
        // The bite serves as the yardstick for the other three, so without one they keep their own
        // values.
        for (const Ref<Weapon>& weapon : {stompWeapon, dashWeapon, laserWeapon}) {
            if (weapon) BossWeaponRow::ScaleToStrike(*weapon, *biteWeapon);
        }
    }
    // The collider stays off outside a charge, so walking into the hero does not count as a dash
    // hit.
    if (dashCollider) {
        dashCollider->SetEnabled(false);
        dashCollider->Self().GetOrAddComponent<ColliderCallbacks>()->enteredEvent.Subscribe(
            this, [this](const Ref<Collider>& other) { OnDashContact(other); });
    }
    // A fallen boss charges, leaps and turns no further: its body lies where it fell.
    unit->die.Subscribe(this, [this] {
        corAttackPattern.Stop();
        leap.Stop();
        // This stops the movement tweens whose completion would lower the flags and switch the
        // collider off, so the lines below do that by hand.
        Tween::KillAll(&Self());
        dashing = false;
        leaping = false;
        if (dashCollider) dashCollider->SetEnabled(false);
    });
}

// Endless loop that base class data steers. The bite's cooldown gates the whole pass, so the
// specials too wait until it is ready, and pauseMove holds the body still until the last of them
// has finished.
Routine MollyBearController::AttackPattern() {
    co_await Wait::Seconds(openingRest);
    for (;;) {
        if (pauseAttack) co_await Wait::Frame();
        if (!biteWeapon->Ready()) {
            co_await Wait::Frame();
            continue;
        }
        pauseMove = true;
        // Written again on each pass, which is harmless because the delays are set to fixed
        // values, not scaled.
        if (phaseIndex >= ragePhase) {
            dashWeapon->weaponData->delay = rageDashDelay;
            laserWeapon->weaponData->delay = rageLaserDelay;
        }
        // The phases are thresholds, not exact matches: from phase 2 on, one pass can run laser,
        // dash and stomp one after the other, each subject to its own cooldown.
        if (phaseIndex >= laserPhase) co_await TryLaser();
        if (phaseIndex >= dashPhase && dashWeapon->Ready()) co_await Dash();
        if (stompWeapon->Ready() && glm::length(direction) < stompWeapon->weaponData->radius) co_await Stomp();
        // If no special ran and the bite is still in hand, UseWeapon returns without activating it
        // again.
        UseWeapon(biteWeapon);
        pauseMove = false;
        co_await Wait::Frame();
    }
}

// Equips the laser first, since FireLaser presses whatever the controller holds. It then winds up
// for half a second, leaps at a fixed speed, and fires on landing.
Routine MollyBearController::TryLaser() {
    if (!laserWeapon->Ready()) co_return;
    UseWeapon(laserWeapon);
    const Vec3 spot = LaserSpot();
    Face(spot);
    BodyAnimator()->Play("landing");
    // Raised before the wind-up starts, so the wait below holds from the first frame. It drops
    // after the shot, or on death, which keeps the coroutine from waiting for a landing that never
    // comes.
    leaping = true;
    leap = ExtendedBehaviour::WaitSeconds(*this, leapWindUp, [this, spot] {
        // Speed based, so the flight time grows with the distance: 15 units at a speed of 10 take
        // 1.5 seconds.
        Tweens::Move(Self(), spot, rushSpeed).SetSpeedBased().OnComplete([this] {
            ExtendedBehaviour::CallbackWithTryCatch([this] { FireLaser(); }, "Dezuz Ovoz laser: ");
            leaping = false;
        });
    });
    while (leaping && unit->Health() > 0) co_await Wait::Frame();
    co_await Wait::Seconds(laserWeapon->stopAfterAttack);
}

// Keeps the random depth but pushes x far out before clamping. A random x of 4 becomes -96, which
// the clamp brings back to the left edge.
Vec3 MollyBearController::LaserSpot() const {
    const Vec3 point = StageSpawner::RandomPointInBoundary(laserBorder, true);
    return StageSpawner::ClampPointInBoundary(point - Vec3(towardLeftEdge, 0, 0), 0);
}

void MollyBearController::FireLaser() {
    const Ref<Unit> target = ClosestUnit();
    // Turning has to come before the mark, because the strip runs along Right(), which flips with
    // the facing.
    if (target) Face(target->Self().Position());
    // The beam crosses the whole field at the boss's depth.
    const Vec3 from(Self().Position().x, groundMark, Self().Position().z);
    const float reach = laserWeapon->weaponData->range;
    DecalWarning::SquareWarn(from, from + Self().Right() * reach, laserWarning, laserWidth);
    weaponController->Press(true);
}

// Fixes the end point now and charges later, so the hero can step out of the marked strip during
// the warning.
Routine MollyBearController::Dash() {
    UseWeapon(dashWeapon);
    const Ref<Unit> target = ClosestUnit();
    Vec3 aim = target ? target->Self().Position() : Self().Position() + Self().Right();
    if (const Ref<PlayerController> player = PlayerController::Instance()) {
        if (const Ref<Movement> walk = player->Self().GetComponent<Movement>())
            aim += walk->GetDir(true) * GlobalRandom::Generator().Range(0.f, aimSpread);
    }
    aim.y = 0;
    const Vec3 own = Self().Position();
    // Carries the charge past the aimed point. From (0, 0, 0) with an aim of (4, 0, 3) the
    // direction is (0.8, 0, 0.6), and the end is (6.4, 0, 4.8).
    targetDash = aim + Normalized(aim - own) * dashOvershoot;
    Face(targetDash);
    DecalWarning::SquareWarn({own.x, groundMark, own.z}, {targetDash.x, groundMark, targetDash.z}, dashWarning,
                             dashWidth);
    weaponController->Press(true);
    co_await Wait::Seconds(dashWeapon->stopAfterAttack);
}

// Relies on targetDash from the latest Dash. The hit list is emptied before the collider comes on,
// so contacts of an earlier charge do not shield anyone from this one.
void MollyBearController::DashExecute() {
    dashHits.clear();
    dashing = true;
    if (dashCollider) dashCollider->SetEnabled(true);
    Tweens::Move(Self(), targetDash, rushSpeed).SetSpeedBased().OnComplete([this] {
        dashing = false;
        if (dashCollider) dashCollider->SetEnabled(false);
    });
}

void MollyBearController::OnDashContact(const Ref<Collider>& other) {
    if (!dashing || !other || !weaponController->layer.Contains(other->Self().GetLayer())) return;
    // AddUnique returns false for a collider already listed, so leaving and entering again within
    // one charge does not hurt twice.
    if (!Lists::AddUnique(dashHits, other)) return;
    const StatusContainerData stats = weaponController->StatusData();
    weaponController->Impact(other->Self(), other->Self().Position(), 0, dashWeapon, &stats, Self().Position());
}

// The weapon's radius sizes the mark, and AttackPattern tests the same radius before choosing this
// attack.
Routine MollyBearController::Stomp() {
    UseWeapon(stompWeapon);
    const float reach = stompWeapon->weaponData->radius;
    DecalWarning::CircleWarn({Self().Position().x, groundMark, Self().Position().z}, stompWarning, Vec3(reach));
    weaponController->Press(true);
    co_await Wait::Seconds(stompWeapon->stopAfterAttack);
}

void MollyBearController::UseWeapon(const Ref<Weapon>& weapon) {
    if (!weapon || weaponController->weapon == weapon) return;
    weaponController->weapon = weapon;
    weaponController->Activate();
}

// Mirrors the body by a half turn about y: a point 2 units to the left gives 180 degrees, one to
// the right gives 0. Straight ahead in depth, the old facing stays.
void MollyBearController::Face(Vec3 point) {
    const float across = point.x - Self().Position().x;
    if (across != 0) Self().SetLocalAngles({0, across < 0 ? 180.f : 0.f, 0});
}
