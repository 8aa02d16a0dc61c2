/*
 * Runs a boss that claws at close range, fires rockets from phase 1 and slams down from the air
 * from phase 2. AttackPattern chooses the attack and awaits JumpSlam or RocketVolley, while
 * pauseMove tells MovePattern to stand still. With three or more phases, LauncherRule stops other
 * weapons from killing the boss and starts RageMode instead. That ends the running attack, drops a
 * launcher for the player and later restarts the pattern with the claw alone.
 */
#include "stages/bosses/DavivezovController.h"

#include "app/widgets/world/SyncSpritePerspective.h"
#include "combat/camera/CameraShake.h"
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
#include "platform/scene/Spawn.h"
#include "platform/scene/Tweens.h"
#include "stages/enemies/DecalWarning.h"
#include "stages/enemies/EnemyEntity.h"

namespace {

constexpr float moveInterval = 0.1f;
constexpr float meleeReach = 1.5f;
constexpr float airborneHeight = 80;
constexpr float riseSeconds = 1.5f;
constexpr float riseCheckDelay = 0.1f;
constexpr float jumpWindUp = 2;
constexpr float landingSpread = 2.5f;
// Equals hangSeconds plus fallSeconds, 0.3 + 1, so the mark lasts until the boss touches the
// ground.
constexpr float landingWarning = 1.3f;
constexpr float hangSeconds = 0.3f;
constexpr float fallSeconds = 1;
// Has to stay above fallSeconds: a second jump is then triggered 0.2 seconds after the landing.
constexpr float afterSlamFast = 1.2f;
constexpr float afterSlam = 2;
constexpr float volleyFast = 2;
constexpr float volley = 3.5f;
constexpr float meleeRest = 1.5f;
constexpr float meleeRestInRage = 1;
constexpr float roarDelay = 0.1f;
constexpr float dropDelay = 1;
constexpr float rageRecovery = 3;
constexpr float rageSpeed = 1.6f;
constexpr float rageAnimationSpeed = 1.5f;
constexpr float reloadCheck = 0.5f;
/// Seconds from the claw's mark to its blow, and the mark's height over the ground.
constexpr float clawWarning = 0.6f;
constexpr float groundMark = 0.02f;
/// Phases from which each attack comes, and from which it comes twice in a row.
constexpr int rocketPhase = 1;
constexpr int jumpPhase = 2;
// A living boss gets here only if phaseCount is 4 or more, since with 3 phases the index reaches 3
// only at zero health.
constexpr int doublePhase = 3;

}  // namespace

void DavivezovController::Describe(Type<DavivezovController>& type) {
    type.Base<BossController>();
    type.Field("meleeWeapon", &DavivezovController::meleeWeapon);
    type.Field("rocketWeapon", &DavivezovController::rocketWeapon);
    type.Field("rocketDamageMultiplier", &DavivezovController::rocketDamageMultiplier);
    type.Field("jumpDamageMultiplier", &DavivezovController::jumpDamageMultiplier);
    type.Field("jumpDelay", &DavivezovController::jumpDelay);
    type.Field("slamExplosion", &DavivezovController::slamExplosion);
    type.Field("weaponPickup", &DavivezovController::weaponPickup);
    type.Field("roarSFX", &DavivezovController::roarSFX);
    type.Field("fallSFX", &DavivezovController::fallSFX);
    type.Field("aura", &DavivezovController::aura);
    type.Action("JumpCallback", &DavivezovController::JumpCallback);
}
REGISTER_TYPE(DavivezovController);

void DavivezovController::SetUp() {
    BossController::SetUp();
    collider = GetComponent<Collider>();
    audioSource = GetComponent<AudioSource>();
    if (!aura) aura = Self().Find("Aura");
    if (rocketWeapon && weaponController && weaponController->weapon) {
        // The rocket launcher owns a copy of its row, so that the table's stays as it is.
        rocketWeapon->RefreshData();
        rocketWeapon->weaponData = std::make_shared<WeaponData>(*rocketWeapon->weaponData);
        // The row's own damage is replaced, not scaled: a strike of 20 and a multiplier of 1.5
        // give 30 whatever the table says.
        rocketWeapon->weaponData->damage = weaponController->weapon->weaponData->damage * rocketDamageMultiplier;
    }
    if (phaseCount >= 3) {
        unit->calcHealthChange = [this](float change, std::string_view weaponId) {
            return LauncherRule(change, weaponId);
        };
    }
}

// Limits a health change, negative for damage, so that 1 health remains unless the launcher deals
// it. At 30 health the floor is -29: a hit of -50 becomes -29 and starts the rage. At 1 health the
// floor is 0, so other weapons do nothing more, while healing passes unchanged.
float DavivezovController::LauncherRule(float change, std::string_view weaponId) {
    if (weaponId == launcherId) return change;
    const float floor = 1 - unit->Health();
    if (change <= floor && !rage) RageMode();
    return std::max(change, floor);
}

Routine DavivezovController::MovePattern() {
    for (;;) {
        if (!pauseMove && glm::length(direction) >= meleeReach) {
            // The height is dropped, so the boss is steered only along the ground.
            movement->Move({direction.x, 0, direction.z});
        } else {
            movement->Move(Vec3(0));
        }
        co_await Wait::Seconds(moveInterval);
    }
}

// Never ends by itself, so whoever starts it must stop it through turningToPlayer.
Routine DavivezovController::TurnToPlayer() {
    for (;;) {
        movement->Move(direction, true);
        co_await Wait::Seconds(moveInterval);
    }
}

void DavivezovController::JumpCallback() {
    Rise();
    ExtendedBehaviour::WaitSeconds(*this, riseCheckDelay, [this] {
        // A rise under way has left the ground after 0.1 seconds, so a height of exactly 0 means
        // that it did not take hold, and it is started again. Rage and death must not send the
        // boss up.
        if (Self().Position().y == 0 && !rage && unit->Health() > 0) Rise();
    });
}

void DavivezovController::Rise() {
    Tweens::Move(Self(), Axis::y, airborneHeight, riseSeconds);
    // The collider stays off in the air until Land, or the drop in RageMode, turns it on again.
    if (collider) collider->SetEnabled(false);
}

Routine DavivezovController::AttackPattern() {
    for (;;) {
        if (pauseAttack) co_await Wait::Frame();
        const bool calm = !rage;
        // The delay counts from the end of the last series. JumpSlam leaves pauseMove set; the end
        // of this turn clears it, or RocketVolley does if it follows.
        if (phaseIndex >= jumpPhase && Time::Now() - lastJumpSeries > jumpDelay && calm) co_await JumpSlam();
        if (phaseIndex >= rocketPhase && rocketWeapon && rocketWeapon->Ready() && !rage) {
            co_await RocketVolley();
            co_await Wait::Frame();
            // Starts the choice over, so after a volley the jump is considered again before the
            // claw.
            continue;
        }
        if (glm::length(direction) < meleeReach && meleeWeapon && meleeWeapon->Ready()) {
            pauseMove = true;
            // The claw must be in hand before Press, which goes to the controller and not to a
            // given weapon.
            UseWeapon(meleeWeapon);
            MarkClaw();
            weaponController->Press(true);
            co_await Wait::Seconds(rage ? meleeRestInRage : meleeRest);
        }
        pauseMove = false;
        // Without this wait a turn with no attack due would never suspend, and the loop would hang
        // the game.
        co_await Wait::Frame();
    }
}

// Makes one slam, or two from doublePhase on. A pair takes 2 + 0.3 + 1.2 seconds twice, 7 in all.
Routine DavivezovController::JumpSlam() {
    pauseMove = true;
    int count = 1;
    BodyAnimator()->SetTrigger("jump");
    co_await Wait::Seconds(jumpWindUp);
    for (;;) {
        // Chosen after the wind-up and anew for each slam, so the second follows the target to its
        // new place.
        const Vec3 spot = LandingSpot();
        const float blast = slamExplosion ? slamExplosion->Radius() : 1;
        DecalWarning::CircleWarn(spot, landingWarning, Vec3(blast));
        // Only x and z jump to the spot; the height is left for the fall to bring down.
        ExtendedBehaviour::SetX(Self(), spot.x);
        ExtendedBehaviour::SetZ(Self(), spot.z);
        co_await Wait::Seconds(hangSeconds);
        if (audioSource && fallSFX) audioSource->PlayOneShot(fallSFX);
        Tweens::Move(Self(), Axis::y, 0, fallSeconds).SetEase(Ease::flash).OnComplete([this] {
            ExtendedBehaviour::CallbackWithTryCatch([this] { Land(); }, "Davivezov landing: ");
        });
        // The rest counts from the start of the fall, so that a second slam follows the first closely.
        co_await Wait::Seconds(phaseIndex >= doublePhase ? afterSlamFast : afterSlam);
        // The phase is read again here, so a boss that enters doublePhase during its first slam
        // still adds the second.
        if (count > 1 || phaseIndex < doublePhase) break;
        ++count;
        BodyAnimator()->SetTrigger("jump");
        co_await Wait::Seconds(jumpWindUp);
    }
    lastJumpSeries = Time::Now();
}

Vec3 DavivezovController::LandingSpot() {
    const Ref<Unit> target = ClosestUnit();
    Vec3 spot = target ? target->Self().Position() : Self().Position();
    const Ref<PlayerController> player = PlayerController::Instance();
    if (player) {
        if (const Ref<Movement> walk = player->Self().GetComponent<Movement>())
            spot += walk->GetDir(true) * GlobalRandom::Generator().Range(0.f, landingSpread);
    }
    return {spot.x, 0, spot.z};
}

void DavivezovController::Land() {
    if (collider) collider->SetEnabled(true);
    BodyAnimator()->Play("Landing Davivezov");
    if (!slamExplosion) return;
    const Ref<Projectile> slam = Spawn(slamExplosion, Self().Position(), slamExplosion->Self().Rotation());
    // Radius and damage are handed over before Explode. The damage comes from the weapon in hand
    // at the landing, which after a volley is still the launcher.
    slam->Launch(0, slam->Radius(), jumpDamageMultiplier * CurrentDamage(), weaponController);
    slam->Explode(nullptr);
}

void DavivezovController::MarkClaw() {
    // The swing lands after its wind-up: the ground in front shows its reach until then.
    const float reach = meleeWeapon->weaponData->radius;
    // The mark's centre lies half the reach ahead: a reach of 2 puts it 1 unit in front of the
    // boss.
    const Vec3 ahead = Self().Position() + Normalized(Vec3(direction.x, 0, direction.z)) * reach * 0.5f;
    DecalWarning::CircleWarn({ahead.x, groundMark, ahead.z}, clawWarning, Vec3(reach));
}

float DavivezovController::CurrentDamage() const {
    return weaponController && weaponController->weapon ? weaponController->weapon->weaponData->damage : 0;
}

Routine DavivezovController::RocketVolley() {
    UseWeapon(rocketWeapon);
    // Set by hand, because the volley is played through the animator and this routine never
    // presses the weapon controller.
    rocketWeapon->lastAttack = Time::Now();
    pauseMove = true;
    int count = 1;
    BodyAnimator()->SetTrigger("shoot");
    turningToPlayer = StartRoutine(TurnToPlayer());
    co_await Wait::Seconds(phaseIndex >= doublePhase ? volleyFast : volley);
    for (;;) {
        // Turning stops after each shot, before the routine ends or starts a new one, so two
        // turning routines never run together.
        turningToPlayer.Stop();
        if (count > 1 || phaseIndex < doublePhase) break;
        ++count;
        BodyAnimator()->SetTrigger("shoot");
        turningToPlayer = StartRoutine(TurnToPlayer());
        co_await Wait::Seconds(volleyFast);
    }
    pauseMove = false;
}

void DavivezovController::UseWeapon(const Ref<Weapon>& weapon) {
    // A weapon already in hand is not activated a second time.
    if (weaponController->weapon == weapon) return;
    weaponController->weapon = weapon;
    weaponController->Activate();
}

// Entered once, since LauncherRule tests the flag that is set first. Its steps are timed from this
// moment: the roar at 0.1 seconds, the return to the ground with the launcher's drop at 1, and the
// faster attacks at 3.
void DavivezovController::RageMode() {
    rage = true;
    pauseMove = true;
    if (aura) aura->SetActive(true);
    corAttackPattern.Stop();
    // RocketVolley may have been cut off before its own Stop, which would leave the boss turning
    // without end.
    turningToPlayer.Stop();
    ExtendedBehaviour::WaitSeconds(*this, roarDelay, [this] {
        BodyAnimator()->Play("Roar");
        if (audioSource && roarSFX) audioSource->PlayOneShot(roarSFX);
    });
    ExtendedBehaviour::WaitSeconds(*this, dropDelay, [this] {
        // The boss may be in mid-air with a rise or fall under way. Its tweens have to end before
        // the height is set, or they would move it again, and the collider that Rise turned off is
        // restored here.
        Tween::KillAll(&Self());
        ExtendedBehaviour::SetY(Self(), 0);
        if (collider) collider->SetEnabled(true);
        CameraShake::DoShake(nullptr, 1.5f, 1, 10, 90, false, true);
        DropWeapon();
    });
    ExtendedBehaviour::WaitSeconds(*this, rageRecovery, [this] {
        pauseMove = false;
        // The pattern starts from its top with rage set, which rules out jumps and rockets.
        StartAttackPattern();
        movement->speedMultiplier = rageSpeed;
        BodyAnimator()->SetSpeed(rageAnimationSpeed);
    });
}

void DavivezovController::DropWeapon() {
    // An active pickup means that the launcher was already dropped, so the reloading routine is
    // not started twice.
    if (!weaponPickup || weaponPickup->IsActive()) return;
    if (rocketWeapon) rocketWeapon->Self().SetActive(false);
    SyncSpritePerspective::Detach(*weaponPickup);
    weaponPickup->SetActive(true);
    StartRoutine(KeepLauncherLoaded());
}

Routine DavivezovController::KeepLauncherLoaded() {
    // Only the launcher can finish the boss, so whoever holds it never runs dry while the boss lives.
    while (unit->Health() > 0) {
        if (const Ref<PlayerController> player = PlayerController::Instance()) {
            for (const Ref<Weapon>& weapon : player->weapons) {
                // Slots may be empty, and the ammo display is refreshed only when something was
                // refilled.
                if (weapon && weapon->Id() == launcherId && weapon->Ammo() < weapon->MaxAmmo()) {
                    weapon->SetAmmo(weapon->MaxAmmo());
                    if (player->weaponController) player->weaponController->RefreshAmmo();
                }
            }
        }
        co_await Wait::Seconds(reloadCheck);
    }
}
