/*
 * Drives a boss whose attack routine tries three moves in turn on each pass: a claw blow, a roar
 * for pillars and a leap. The roar and the leap only start animations there; SummonPillar and
 * JumpCallback, called from those animations, do the actual work. `rPos` carries the landing spot
 * from the routine to the leap, and `pauseMove` holds the walk during both moves. The list of
 * standing pillars ties the rest together: it weakens blows, sets the glow, blocks another roar
 * and adds rings of stalagmites to a landing.
 */
#include "stages/bosses/GolemBearController.h"

#include <stdexcept>

#include "combat/movement/Movement.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/utility/ExtendedBehaviour.h"
#include "data/utility/GlobalRandom.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/Tweens.h"
#include "stages/enemies/DecalWarning.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/StageSpawner.h"

namespace {

constexpr float moveInterval = 0.1f;
constexpr float meleeReach = 2;
constexpr float meleeAfterSpawn = 5;
constexpr float pillarCooldown = 35;
constexpr float roarSeconds = 2;
constexpr float jumpCooldown = 8;
constexpr float landingSpread = 2;
constexpr float landingWarning = 1.2f;
constexpr float jumpWindUp = 0.3f;
constexpr float jumpRest = 8;
constexpr float jumpHeight = 5;
constexpr float riseSeconds = 0.7f;
constexpr float dropSeconds = 0.3f;
constexpr float depthSeconds = 1;
// Must stay the longest part of the flight, as its end triggers the landing: rise and drop take
// 0.7 + 0.3 = 1 second, and the move in depth takes 1.
constexpr float acrossSeconds = 1.1f;
constexpr int pillarsRaised = 3;
constexpr float pillarBorder = 2;
constexpr float ringRadius = 2;
constexpr float stalagmiteRadius = 1;
/// Seconds from the claw's mark to its blow, and the mark's height over the ground.
constexpr float clawWarning = 0.6f;
constexpr float groundMark = 0.02f;
constexpr int pillarPhase = 1;
constexpr int jumpPhase = 2;
/// Indices of `extraVars`.
constexpr size_t pillarShare = 0;
constexpr size_t slamMultiplier = 1;
constexpr size_t stalagmiteMultiplier = 2;

}  // namespace

void GolemBearController::Describe(Type<GolemBearController>& type) {
    type.Base<BossController>();
    type.Field("golemPillarPref", &GolemBearController::golemPillarPref);
    type.Field("pillarCount", &GolemBearController::pillarCount);
    type.Field("stalagmiteCount", &GolemBearController::stalagmiteCount);
    type.Field("slamExplosion", &GolemBearController::slamExplosion);
    type.Field("stalagmite", &GolemBearController::stalagmite);
    type.Field("roarSFX", &GolemBearController::roarSFX);
    type.Field("stalagmiteSFX", &GolemBearController::stalagmiteSFX);
    type.Field("shieldGlow", &GolemBearController::shieldGlow);
    type.Field("easeJump", &GolemBearController::easeJump);
    type.Field("easeLand", &GolemBearController::easeLand);
    // These names are how the animations reach the two methods, so renaming one here means
    // renaming it there too.
    type.Action("SummonPillar", &GolemBearController::SummonPillar);
    type.Action("JumpCallback", &GolemBearController::JumpCallback);
}
REGISTER_TYPE(GolemBearController);

void GolemBearController::SetUp() {
    BossController::SetUp();
    const EnemyData& row = enemyEntity->enemyData;
    // The highest index in use is 2, so three values are needed. Checking now stops a short row at
    // set-up instead of at the first pillar or landing, where ExtraVar would throw.
    if (row.extraVars.size() <= stalagmiteMultiplier)
        throw std::runtime_error(fmt::format(
            "Enemy Data, row {}: a pillar's share, the slam's and a stalagmite's damage are three extraVars, not {}",
            row.id, row.extraVars.size()));
    audioSource = GetComponent<AudioSource>();
    collider = GetComponent<Collider>();
    // Kept apart from the controller's current weapon, because the slam and the stalagmites take
    // their damage from the claw whatever is held.
    meleeWeapon = weaponController ? weaponController->weapon : nullptr;
    unit->calcHealthChange = [this](float change, std::string_view) { return PillarShield(change); };
    animator = BodyAnimator();
    RefreshGlow();
}

// Healing passes unchanged, and a blow loses the share of pillars that stand. With `pillarCount`
// at 3, a change of -30 becomes -20 with one pillar, -10 with two and 0 with three. The factor
// stays between 0 and 1 only while no more than `pillarCount` pillars stand.
float GolemBearController::PillarShield(float change) const {
    if (change >= 0 || pillarCount <= 0) return change;
    return change * (1 - static_cast<float>(golemPillars.size()) / static_cast<float>(pillarCount));
}

Routine GolemBearController::MovePattern() {
    for (;;) {
        if (!pauseMove && glm::length(direction) > meleeReach) {
            movement->Move({direction.x, 0, direction.z});
        } else {
            movement->Move(Vec3(0));
        }
        co_await Wait::Seconds(moveInterval);
    }
}

Routine GolemBearController::AttackPattern() {
    for (;;) {
        if (pauseAttack) co_await Wait::Frame();
        if (meleeWeapon && meleeWeapon->Ready() && Time::Now() - spawnTime > meleeAfterSpawn) {
            if (weaponController->weapon != meleeWeapon) {
                weaponController->weapon = meleeWeapon;
                weaponController->Activate();
            }
            // The claw's reach shows on the ground in front until the blow.
            const float reach = meleeWeapon->weaponData->radius;
            // The mark is centred half the weapon's radius ahead of the boss: 1.5 units for a
            // radius of 3.
            const Vec3 ahead = Self().Position() + Normalized(Vec3(direction.x, 0, direction.z)) * reach * 0.5f;
            DecalWarning::CircleWarn({ahead.x, groundMark, ahead.z}, clawWarning, Vec3(reach));
            weaponController->Press(true);
            co_await Wait::Seconds(meleeWeapon->stopAfterAttack);
        }
        // `lastPillarCast` is set when a pillar falls, not at the roar, so the 35 seconds run from
        // the fall of the last one. Its starting value of -9999 lets the first roar come as soon
        // as the phase allows. If the animation raised no pillar, both conditions would still hold
        // and the next pass would roar again.
        if (phaseIndex >= pillarPhase && Time::Now() - lastPillarCast > pillarCooldown && golemPillars.empty()) {
            pauseMove = true;
            if (audioSource && roarSFX) audioSource->PlayOneShot(roarSFX);
            animator->Play("Roar");
            co_await Wait::Seconds(roarSeconds);
            pauseMove = false;
        }
        if (phaseIndex >= jumpPhase && Time::Now() - lastJump > jumpCooldown) {
            pauseMove = true;
            // No wait comes between this trigger and the setting of `rPos`, so the spot is ready
            // before the routine yields and JumpCallback can read it.
            animator->SetTrigger("jump");
            const Ref<Unit> target = ClosestUnit();
            // The leap aims at the closest unit, shifted by up to 2 times the hero's walking
            // direction, so it can land ahead of a moving hero. With no target it starts from the
            // boss's own position.
            Vec3 spot = target ? target->Self().Position() : Self().Position();
            if (const Ref<PlayerController> player = PlayerController::Instance()) {
                if (const Ref<Movement> walk = player->Self().GetComponent<Movement>())
                    spot += walk->GetDir(true) * GlobalRandom::Generator().Range(0.f, landingSpread);
            }
            rPos = {spot.x, 0, spot.z};
            const float blast = slamExplosion ? slamExplosion->Radius() : 1;
            DecalWarning::CircleWarn(rPos, landingWarning, Vec3(blast));
            co_await Wait::Seconds(jumpWindUp);
            co_await Wait::Seconds(jumpRest);
            pauseMove = false;
            // The cooldown counts from the end of the rest, not from take-off, so two leaps start
            // at least 0.3 + 8 + 8 = 16.3 seconds apart.
            lastJump = Time::Now();
        }
        co_await Wait::Frame();
    }
}

void GolemBearController::JumpCallback() {
    // Copied so that the drop, which starts 0.7 seconds later, ends at the height chosen for this
    // leap even if `rPos` has changed.
    const float landY = rPos.y;
    Tweens::Move(Self(), Axis::y, jumpHeight, riseSeconds).SetEase(easeJump).OnComplete([this, landY] {
        ExtendedBehaviour::CallbackWithTryCatch(
            [this, landY] { Tweens::Move(Self(), Axis::y, landY, dropSeconds).SetEase(easeLand); },
            "Vodod Iver rise: ");
    });
    Tweens::Move(Self(), Axis::z, rPos.z, depthSeconds);
    Tweens::Move(Self(), Axis::x, rPos.x, acrossSeconds).OnComplete([this] {
        ExtendedBehaviour::CallbackWithTryCatch(
            [this] {
                // A boss killed in the air finishes its flight but neither slams nor raises
                // stalagmites.
                if (unit->Health() > 0) Land();
            },
            "Vodod Iver landing: ");
    });
}

void GolemBearController::Land() {
    animator->Play("Landing Davivezov");
    if (slamExplosion) {
        const Ref<Projectile> slam = Spawn(slamExplosion, Self().Position(), slamExplosion->Self().Rotation());
        // Launch passes on the damage and the owner before Explode sets the blast off on the spot.
        // A claw of 20 and a multiplier of 1.5 would give 30.
        slam->Launch(0, slam->Radius(), ClawDamage() * ExtraVar(slamMultiplier), weaponController);
        slam->Explode(nullptr);
    }
    RaiseStalagmites();
}

void GolemBearController::RaiseStalagmites() {
    // Walks a copy, because a pillar's death erases it from `golemPillars` and would invalidate
    // the loop's iterators if it happened here. Three standing pillars and the boss make four
    // rings.
    for (const Ref<Unit>& pillar : std::vector(golemPillars)) {
        if (pillar) RaiseRing(pillar->Self().Position());
    }
    RaiseRing(Self().Position());
}

void GolemBearController::RaiseRing(Vec3 around) {
    // The count check also guards the division below against zero.
    if (!stalagmite || stalagmiteCount <= 0) return;
    // Five stalagmites stand 72 degrees apart, and the random offset of up to 36 either way turns
    // the whole ring, so its gaps differ from landing to landing. The division drops the
    // remainder: seven would stand 51 degrees apart, with one gap of 54.
    const int step = 360 / stalagmiteCount;
    const float offset = GlobalRandom::Generator().Range(-step / 2.f, step / 2.f);
    for (int i = 1; i <= stalagmiteCount; ++i) {
        const float angle = glm::radians(offset + static_cast<float>(step * i));
        const Vec3 at = around + glm::angleAxis(angle, Vec3(0, 1, 0)) * Vec3(ringRadius, 0, 0);
        const Ref<Projectile> spike = Spawn(stalagmite, Vec3(at.x, 0, at.z), stalagmite->Self().LocalRotation());
        spike->Self().SetActive(true);
        spike->Launch(0, stalagmiteRadius, ClawDamage() * ExtraVar(stalagmiteMultiplier), weaponController);
        // One sound serves the whole ring, timed by the first stalagmite's own `explodeDelay`.
        if (i == 1 && stalagmiteSFX) {
            ExtendedBehaviour::WaitSeconds(*this, spike->explodeDelay, [this] {
                if (audioSource) audioSource->PlayOneShot(stalagmiteSFX);
            });
        }
    }
}

void GolemBearController::SummonPillar() {
    if (!golemPillarPref) return;
    for (int raised = 0; raised < pillarsRaised; ++raised) {
        const Ref<Unit> pillar = Spawn(golemPillarPref, StageSpawner::RandomPointInBoundary(pillarBorder, true),
                                       golemPillarPref->Self().LocalRotation());
        pillar->Self().SetActive(true);
        // Used only for comparison and never dereferenced, so it does no harm for the handler to
        // hold it after the pillar is gone.
        const Unit* fallen = pillar.Get();
        pillar->die.Subscribe(this, [this, fallen] {
            std::erase_if(golemPillars, [fallen](const Ref<Unit>& standing) { return standing.Get() == fallen; });
            lastPillarCast = Time::Now();
            RefreshGlow();
        });
        // A boss with 1000 maximum health and a share of 0.2 gives each pillar 200.
        pillar->SetMaxHealth(unit->GetMaxHealth() * ExtraVar(pillarShare), true);
        golemPillars.push_back(pillar);
    }
    RefreshGlow();
}

// The glow's opacity is the same fraction that PillarShield takes off a blow, so two pillars of
// three show it at about 0.67. Any code that changes `golemPillars` has to call this afterwards,
// or the glow no longer matches the shield.
void GolemBearController::RefreshGlow() {
    if (!shieldGlow) return;
    Color color = shieldGlow->StartColor();
    color.a = pillarCount > 0 ? static_cast<float>(golemPillars.size()) / static_cast<float>(pillarCount) : 0;
    shieldGlow->SetStartColor(color);
}

float GolemBearController::ExtraVar(size_t index) const {
    return enemyEntity->enemyData.extraVars.at(index);
}

float GolemBearController::ClawDamage() const {
    // Without a claw weapon this is 0, and the slam and the stalagmites then carry no damage
    // either.
    return meleeWeapon ? meleeWeapon->weaponData->damage : 0;
}
