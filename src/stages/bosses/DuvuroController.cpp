/*
 * Runs a boss on two endless routines, one that walks and one that attacks, with a rule hooked
 * into its unit's health changes. The walk follows `direction` and stands still while `pauseMove`
 * is set, as it is throughout the gate attack. The attack routine chooses by `phaseIndex`, and in
 * the rose phase it swaps the weapon and refills `roseDodgeLeft` at each throw. The health rule
 * spends those dodges one by one, cancelling the change and moving the boss elsewhere. Death stops
 * the attack routine and disables the component.
 */
#include "stages/bosses/DuvuroController.h"

#include <algorithm>
#include <cmath>

#include "combat/faces/ExpressionController.h"
#include "combat/movement/Movement.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/utility/ExtendedBehaviour.h"
#include "data/utility/GlobalRandom.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Spawn.h"
#include "stages/bosses/BossWeaponRow.h"
#include "stages/enemies/DecalWarning.h"
#include "stages/run/StageSpawner.h"

namespace {

constexpr float moveInterval = 0.1f;
// Between 6 and 8 units the boss neither approaches nor flees; the gap keeps it from switching to
// and fro around a single distance.
constexpr float approachBeyond = 8;
constexpr float fleeWithin = 6;
// Compared with the squared velocity, so it amounts to a speed of 0.00001.
constexpr float stillVelocity = 1e-10f;
constexpr int dodgeDraws = 20;
constexpr float dodgeBorder = 2;
constexpr int rosePhase = 3;
constexpr int quickPhase = 2;
constexpr float quickRest = 2;
constexpr float rest = 5;
/// The most that r, the choice among strike, gates and a pause, may be.
constexpr int choices = 2;
constexpr float strikeWindUp = 0.3f;
constexpr float strikeHold = 1;
constexpr float summonWindUp = 0.5f;
constexpr float gateInterval = 0.3f;
constexpr float pedoDelay = 0.1f;
constexpr float gateHeight = 2;
/// The lane of a torpedo shows on the ground from its gate on, for about as long as it takes to cross the field.
constexpr float laneWidth = 1.2f;
constexpr float laneWarning = 2.2f;
constexpr float groundMark = 0.02f;

}  // namespace

void DuvuroController::Describe(Type<DuvuroController>& type) {
    type.Base<BossController>();
    type.Field("gateEffect", &DuvuroController::gateEffect);
    type.Field("flyingPedo", &DuvuroController::flyingPedo);
    type.Field("roseWeapon", &DuvuroController::roseWeapon);
    type.Field("roseDodge", &DuvuroController::roseDodge);
    type.Field("roseDodgeLeft", &DuvuroController::roseDodgeLeft);
    type.Field("gateSFX", &DuvuroController::gateSFX);
}
REGISTER_TYPE(DuvuroController);

void DuvuroController::SetUp() {
    BossController::SetUp();
    // This has to happen here, while the controller still holds the strike weapon: the rose phase
    // puts `roseWeapon` in its place.
    if (roseWeapon && weaponController && weaponController->weapon)
        BossWeaponRow::ScaleToStrike(*roseWeapon, *weaponController->weapon);
    unit->calcHealthChange = [this](float change, std::string_view) { return DodgeRule(change); };
    unit->die.Subscribe(this, [this] { Die(); });
}

void DuvuroController::Die() {
    // Death may come in the middle of OpenGates, and the stopped routine would never reach its own
    // reset of "summon".
    if (BodyAnimator()) BodyAnimator()->SetBool("summon", false);
    corAttackPattern.Stop();
    SetEnabled(false);
}

float DuvuroController::DodgeRule(float change) {
    if (roseDodgeLeft <= 0) return change;
    --roseDodgeLeft;
    // The new point is drawn first but taken last, so that the petals appear at the place the boss
    // leaves.
    const Vec3 to = DodgePoint();
    if (roseWeapon && roseWeapon->projectile && roseWeapon->projectile->vfx) {
        const Ref<SceneObject>& petals = roseWeapon->projectile->vfx;
        Spawn(petals, Self().Position(), petals->Rotation())->SetActive(true);
    }
    Self().SetPosition(to);
    return 0;
}

Vec3 DuvuroController::DodgePoint() {
    const Ref<Unit> target = ClosestUnit();
    const float targetZ = target ? target->Self().Position().z : Self().Position().z;
    Vec3 kept(0);
    for (int draw = 0; draw < dodgeDraws; ++draw) {
        const Vec3 point = StageSpawner::RandomPointInBoundary(dodgeBorder, false);
        // The zero test lets the first draw replace the starting value whatever its depth. Without
        // it, a target at z = -5 would make the undrawn origin count as 5 away and beat nearer
        // draws.
        if (std::abs(point.z - targetZ) > std::abs(kept.z - targetZ) || kept == Vec3(0)) kept = point;
    }
    return kept;
}

Routine DuvuroController::MovePattern() {
    for (;;) {
        if (pauseMove) {
            movement->Move(Vec3(0));
        } else {
            Step();
        }
        co_await Wait::Seconds(moveInterval);
    }
}

void DuvuroController::Step() {
    // Distances are measured along the ground, so a difference in height neither draws the boss
    // closer nor drives it off.
    direction.y = 0;
    const Vec3 own = Self().Position();
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    const Vec3 velocity = body ? body->Velocity() : Vec3(0);
    const float distance = glm::length(direction);
    const auto clamp = [this](Vec3 point) { return StageSpawner::ClampPointInBoundary(point, border); };
    // A boss at rest also takes this branch, since the last one only carries on a velocity and
    // would leave it standing. Without a Rigidbody the velocity counts as zero, so this branch is
    // always taken.
    if (distance > approachBeyond || glm::dot(velocity, velocity) < stillVelocity) {
        movement->Move(clamp(own + direction) - own);
    } else if (distance < fleeWithin) {
        const Vec3 away = own - direction;
        Vec3 step = clamp(away) - own;
        // Pressed against the top or the bottom, it keeps fleeing along x at the full opposite of its direction.
        if (clamp(away).z != away.z) step.x = -direction.x;
        movement->Move(step);
    } else {
        movement->Move(clamp(own + velocity) - own);
    }
}

Routine DuvuroController::AttackPattern() {
    for (;;) {
        if (phaseIndex == rosePhase) {
            movement->speed = 0;
            weaponController->weapon = roseWeapon;
            // The count is set afresh, so dodges left from the previous throw are not added. The
            // increment comes first because throws are counted from 1.
            roseDodgeLeft = RoseDodgesOfThrow(++rosesThrown);
            BodyAnimator()->Play("Throw Rose");
            co_await Wait::Seconds(roseWeapon->Delay());
            continue;
        }
        co_await Wait::Seconds(phaseIndex == quickPhase ? quickRest : rest);
        // The upper bound is exclusive: phase 0 can only strike, phase 1 strikes or opens gates,
        // and phase 2 may also draw 2, which does nothing but start the next rest. The cap keeps r
        // within 2 should `phaseIndex` reach 3 during the rest above.
        const int r = GlobalRandom::Generator().Range(0, std::min(phaseIndex, choices) + 1);
        if (r == 0) {
            co_await Strike();
        } else if (r == 1) {
            co_await OpenGates();
        }
    }
}

int DuvuroController::RoseDodgesOfThrow(int thrown) const {
    // With `roseDodge` at 3, throws 1 to 3 grant 3 dodges, the fourth 2, the fifth 1, and from the
    // sixth on none.
    return std::max(roseDodge - std::max(thrown - freshThrows, 0), 0);
}

// `pauseMove` is left alone, so the walk goes on during the strike.
Routine DuvuroController::Strike() {
    weaponController->Activate();
    co_await Wait::Seconds(strikeWindUp);
    weaponController->Press(true);
    co_await Wait::Seconds(strikeHold);
    weaponController->Deactivate();
}

Routine DuvuroController::OpenGates() {
    pauseMove = true;
    BodyAnimator()->SetBool("summon", true);
    // Drawn from 0 to 5, of which 5 matches no gate, so one cast in six has no gate placed on
    // purpose at the boss's own depth.
    const int liningUp = GlobalRandom::Generator().Range(0, gates + 1);
    co_await Wait::Seconds(summonWindUp);
    for (int gate = 0; gate < gates; ++gate) {
        OpenGate(gate, liningUp);
        co_await Wait::Seconds(gateInterval);
    }
    if (expression) expression->Reset("");
    pauseMove = false;
    BodyAnimator()->SetBool("summon", false);
}

void DuvuroController::OpenGate(int index, int liningUp) {
    Random& random = GlobalRandom::Generator();
    const bool fromLeft = random.Range(0, 2) == 1;
    const FieldBox field = StageSpawner::GetBoundaries();
    // The half turn about y makes `across` point into the field from either edge: +x from the
    // left, -x from the right.
    const Quat turn = fromLeft ? Quat(1, 0, 0, 0) : FromEuler({0, 180, 0});
    const float edgeX = fromLeft ? field.min.x : field.max.x;
    // The edges stand at depth 0, and the top and the bottom bound the field.
    const float z = index == liningUp ? Self().Position().z : random.Range(field.max.z, field.min.z);
    const Vec3 point(edgeX, gateHeight, z);
    const Vec3 across = turn * Vec3(1, 0, 0);
    if (gateEffect) Spawn(gateEffect, point, turn)->SetActive(true);
    const Vec3 lane(edgeX, groundMark, z);
    // The torpedo flies 30 units but starts 5 behind the gate, so 25 of them lie ahead of the
    // edge, and the lane is drawn that long.
    DecalWarning::SquareWarn(lane, lane + across * (pedoRange - pedoRunUp), laneWarning, laneWidth);
    const Ref<WeaponController> launcher = weaponController;
    ExtendedBehaviour::WaitSeconds(*this, pedoDelay, [this, point, turn, across, launcher] {
        if (!flyingPedo || !launcher) return;
        const Vec3 start = Vec3(point.x, 0, point.z) - across * pedoRunUp;
        const Ref<Projectile> pedo = Spawn(flyingPedo, start, turn);
        // Damage is read when the torpedo sets off, from the weapon held at that moment, and is 0
        // if there is none.
        const float damage = launcher->weapon ? launcher->weapon->weaponData->damage : 0;
        pedo->Launch(pedoRange, 0, damage, launcher);
        if (gateSFX) {
            if (const Ref<AudioSource> audio = GetComponent<AudioSource>()) audio->PlayOneShot(gateSFX);
        }
    });
}
