/*
 * Runs a boss fight in two stages, first the body with its arms, then the loose head as a timed
 * bomb. Defense works as a counter of protections: fallen arms gain a point, and the body loses
 * its own point while all arms are down. The unit's death handlers are replaced at set-up, so arms
 * fall and revive instead of dying, and the body's death frees the head. The usual death of the
 * enemy hangs on a separate event, raised when the head is destroyed. Delayed callbacks link the
 * steps, so each checks what may have changed meanwhile.
 */
#include "stages/bosses/UltraBearController.h"

#include <algorithm>

#include "app/widgets/world/RotateTransform.h"
#include "combat/movement/Movement.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/MaterialGlow.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Lists.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ParentConstraint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/Tween.h"
#include "platform/scene/Tweens.h"
#include "stages/enemies/DecalWarning.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/GameController.h"
#include "stages/run/StageSpawner.h"

namespace {

// Seconds before the first attack; summoning and the lonely check do not wait for it.
constexpr float openingWait = 7;
constexpr float attackRest = 10;
constexpr float beamRest = 3;
/// Of the body's health, what each arm has.
constexpr float armShare = 0.15f;
constexpr float headShare = 0.5f;
constexpr float glowDelay = 1;
constexpr float openSeconds = 8;
// Added to the phase number to give the size of its wave: phase 1 calls 5 bears, phase 2 calls 6.
constexpr int summonsBeyondPhase = 4;
constexpr float summonInterval = 2;
constexpr float summonBorder = 0.5f;
/// Alone on the field this long, it calls a bear, so that a hero whose guns ran dry beside a fallen arm finds bears to
/// drop her rounds, or to end her try, rather than a colossus that stands and waits with her for ever.
constexpr float lonelyCall = 15;
constexpr float companyCheck = 1;
constexpr float releaseDelay = 0.1f;
constexpr float eyesDelay = 2;
constexpr float eyesSeconds = 1;
constexpr float fuseDelay = 3;
constexpr float fastestPulse = 0.06f;
// Passed to AddHealth as a negative amount, large enough to empty the hero's health.
constexpr float fuseDamage = -99999;
const Vec3 headThrow{3, 0, -3};
const Color downTint{0.5f, 0.5f, 0.5f, 1};
const Color fuseGlow{1, 0.42f, 0.2f, 1};
constexpr float tintSeconds = 1;
/// Seconds from the trigger of a swing to its blow, as the clips play them; the mark shows for so long.
constexpr float swingWindUp = 1.1f;
constexpr float groundWindUp = 1.4f;
constexpr float beamWarning = 1.2f;
/// The ground swing sweeps the front of the colossus, this wide and as deep as a fist's blast.
constexpr int groundBlasts = 5;
constexpr float groundMark = 0.02f;
/// Phases from which each attack comes.
constexpr int groundPhase = 2;
constexpr int beamPhase = 3;

}  // namespace

void UltraBearController::Describe(Type<UltraBearController>& type) {
    type.Base<BossController>();
    type.Field("swingGroundCD", &UltraBearController::swingGroundCD);
    type.Field("explodeDelay", &UltraBearController::explodeDelay);
    type.Field("armUnits", &UltraBearController::armUnits);
    type.Field("beamObj", &UltraBearController::beamObj);
    type.Field("headObj", &UltraBearController::headObj);
    type.Field("headDetached", &UltraBearController::headDetached);
    type.Field("bodyGlow", &UltraBearController::bodyGlow);
    type.Field("lHandMeshes", &UltraBearController::lHandMeshes);
    type.Field("rHandMeshes", &UltraBearController::rHandMeshes);
    type.Field("smashExplosion", &UltraBearController::smashExplosion);
    type.Field("smashSpots", &UltraBearController::smashSpots);
    type.Field("swingDamageMultiplier", &UltraBearController::swingDamageMultiplier);
    type.Field("groundDamageMultiplier", &UltraBearController::groundDamageMultiplier);
    type.Field("beamDamageMultiplier", &UltraBearController::beamDamageMultiplier);
    type.Field("smashSFX", &UltraBearController::smashSFX);
    type.Field("wakeSFX", &UltraBearController::wakeSFX);
    type.Field("passOutSFX", &UltraBearController::passOutSFX);
    type.Field("beamSFX", &UltraBearController::beamSFX);
    type.Action("ArmSmash", &UltraBearController::ArmSmash);
    type.Action("GroundSmash", &UltraBearController::GroundSmash);
}
REGISTER_TYPE(UltraBearController);

// Order matters here: the arms take their share from the body's health, and the old death handlers
// are cleared before the new ones are subscribed.
void UltraBearController::SetUp() {
    BossController::SetUp();
    animator = BodyAnimator();
    audioSource = GetComponent<AudioSource>();
    if (headDetached) headDetached->SetActive(false);
    // The point that protects the body while an arm is up. ArmDown takes it away and ReviveArms
    // gives it back, so the two must stay paired.
    unit->defense += 1;
    aliveArmCount = static_cast<int>(armUnits.size());
    onPhaseChange.Subscribe(this, [this](int phase) { SummonWave(phase); });
    StartRoutine(CallWhenAlone());
    for (size_t arm = 0; arm < armUnits.size(); ++arm) {
        Unit& armUnit = *armUnits[arm];
        // With a body health of 2000, each arm gets 300.
        armUnit.SetMaxHealth(unit->Health() * armShare, true);
        // Without this, whatever was subscribed before would also run when an arm falls, though
        // the arm has to remain for its revival.
        armUnit.die.ClearAll();
        armUnit.die.Subscribe(this, [this, arm] { ArmDown(static_cast<int>(arm)); });
    }
    const Ref<EnemyEntity> entity = enemyEntity;
    onDie.Subscribe(this, [entity] {
        if (entity) entity->Die();
    });
    // Keeps the earlier handlers from ending the enemy as soon as the body falls; entity->Die()
    // now waits for onDie.
    unit->die.ClearAll();
    unit->die.Subscribe(this, [this] { DetachHead(); });
}

float UltraBearController::ExplodeTimeLeft() const {
    return explodeDelay - (Time::Now() - explodeStart);
}

// Phase 0 brings no wave.
void UltraBearController::SummonWave(int phase) {
    if (phase > 0) StartRoutine(SummonEnemies(phase + summonsBeyondPhase));
}

// The first bear comes at once and the others 2 seconds apart, so a wave of 5 is spread over 8
// seconds. The spawner is checked again after each wait, as the stage may have gone by then.
Routine UltraBearController::SummonEnemies(int count) {
    for (int summoned = 0; summoned < count; ++summoned) {
        if (summoned > 0) co_await Wait::Seconds(summonInterval);
        if (!StageSpawner::instance) co_return;
        StageSpawner::instance->SpawnEnemy(StageSpawner::RandomPointInBoundary(summonBorder, false), 1, false, true);
    }
}

// The arms are skipped because they may be listed as enemy units themselves, and would otherwise
// count as company for ever.
bool UltraBearController::HasCompany() const {
    for (const Ref<Unit>& bear : GameController::Units(Alliance::enemy)) {
        if (bear && bear != unit && bear->Health() > 0 && !Lists::Contains(armUnits, bear)) return true;
    }
    return false;
}

// Counts seconds alone in steps of one check. Any company resets the count, so a bear is called
// after 15 lonely checks in a row, and the count then starts afresh. It ends with the body's
// health, so the head phase gets no such calls.
Routine UltraBearController::CallWhenAlone() {
    for (float alone = 0; unit->Health() > 0;) {
        co_await Wait::Seconds(companyCheck);
        alone = HasCompany() ? 0 : alone + companyCheck;
        if (alone < lonelyCall) continue;
        alone = 0;
        StartRoutine(SummonEnemies(1));
    }
}

// Tries swing, ground sweep and beam in that order on each pass, with a rest after each one used.
// Several can therefore follow one another before the target's side is looked at again.
Routine UltraBearController::AttackPattern() {
    co_await Wait::Seconds(openingWait);
    for (;;) {
        const Ref<Unit> target = ClosestUnit();
        const float targetX = target ? target->Self().Position().x : Self().Position().x;
        // Arm 0 strikes at targets of greater x, arm 1 at the rest. With no target the two x
        // values are equal, which picks arm 1.
        const int arm = targetX > Self().Position().x ? 0 : 1;
        // A defense of 1 or more marks a fallen arm, so there is no swing while the target stands
        // on that arm's side.
        if (arm < std::ssize(armUnits) && armUnits[static_cast<size_t>(arm)]->defense < 1 && aliveArmCount > 0) {
            animator->SetTrigger(arm == 0 ? "LSwing" : "RSwing");
            const float blast = smashExplosion ? smashExplosion->Radius() : 1;
            DecalWarning::CircleWarn(SmashSpot(arm), swingWindUp, Vec3(blast));
            co_await Wait::Seconds(attackRest);
        }
        // The cooldown runs from the trigger, not from the blow. As lastSwingGround starts at 0,
        // the first sweep also has to wait until the clock has passed swingGroundCD.
        if (phaseIndex >= groundPhase && Time::Now() - lastSwingGround > swingGroundCD && aliveArmCount > 0) {
            animator->SetTrigger("SwingGround");
            // The strip covers every blast of the sweep, to the reach of those at its ends.
            const float blast = smashExplosion ? smashExplosion->Radius() : 1;
            // Half a blast's overhang at each end: with spots 4 apart and a radius of 1.5, the
            // strip is 7 long and 3 wide.
            const Vec3 across = Normalized(SmashSpot(0) - SmashSpot(1)) * blast;
            DecalWarning::SquareWarn(SmashSpot(1) - across, SmashSpot(0) + across, groundWindUp, blast * 2);
            lastSwingGround = Time::Now();
            co_await Wait::Seconds(attackRest);
        }
        if (phaseIndex >= beamPhase && aliveArmCount > 0) {
            co_await BeamAttack();
            co_await Wait::Seconds(beamRest);
        }
        // Guarantees a pause on each pass. With all arms down no branch above waits, and the loop
        // would spin without ever giving up the frame.
        co_await Wait::Frame();
    }
}

// The target's place is read once, at the start, so the beam burns where the hero stood when the
// mark appeared.
Routine UltraBearController::BeamAttack() {
    if (!beamObj) co_return;
    const Ref<SceneObject> activated = beamObj->Find("Activated");
    const Ref<SceneObject> beamTarget = beamObj->Find("Activated/Beam Target");
    const Ref<Unit> target = ClosestUnit();
    const Vec3 at = target ? target->Self().Position() : Self().Position();
    // The eyes light up and the spot is marked; the beam itself comes a moment later.
    if (activated) activated->SetActive(false);
    // Done after the inner object is switched off, so that a beam left active from the last use
    // does not show during the warning.
    beamObj->SetActive(true);
    if (beamTarget) beamTarget->SetPosition({at.x, 0, at.z});
    DecalWarning::CircleWarn({at.x, groundMark, at.z}, beamWarning, Vec3(2));
    const Ref<SceneObject> beam = beamObj;
    ExtendedBehaviour::WaitSeconds(*this, beamWarning, [this, beam, activated, beamTarget] {
        // ArmDown hides the beam object when the last arm falls, and this check then cancels the
        // beam still to come.
        if (!beam || !beam->IsActive() || !activated) return;
        activated->SetActive(true);
        Play(beamSFX);
        if (const Ref<Projectile> burn = beamTarget ? beamTarget->GetComponent<Projectile>() : nullptr)
            burn->Launch(0, 0, BodyDamage() * beamDamageMultiplier, weaponController);
    });
    // Counted from the start of the warning: of the 10 seconds, 1.2 pass before the beam, which
    // leaves it about 8.8.
    co_await Wait::Seconds(attackRest);
    if (beamObj) beamObj->SetActive(false);
}

// Falls back to the body's own position if the arm has no spot. The height is fixed just above the
// ground for the marks, and Blast sets it to 0 for the explosion.
Vec3 UltraBearController::SmashSpot(int arm) const {
    const size_t index = static_cast<size_t>(arm);
    const Vec3 at = index < smashSpots.size() && smashSpots[index] ? smashSpots[index]->Position() : Self().Position();
    return {at.x, groundMark, at.z};
}

void UltraBearController::ArmSmash(int arm) {
    const size_t index = static_cast<size_t>(arm);
    // An arm that fell during its wind-up strikes nothing.
    if (index >= armUnits.size() || armUnits[index]->defense >= 1) return;
    Play(smashSFX);
    Blast(SmashSpot(arm), swingDamageMultiplier);
}

// One standing arm is enough for the full sweep from spot 1 to spot 0. The five blasts sit at
// fractions 0, 0.25, 0.5, 0.75 and 1 of the way, hence the division by one less than their number.
void UltraBearController::GroundSmash() {
    if (aliveArmCount <= 0) return;
    Play(smashSFX);
    const Vec3 from = SmashSpot(1);
    const Vec3 to = SmashSpot(0);
    for (int blast = 0; blast < groundBlasts; ++blast)
        Blast(glm::mix(from, to, static_cast<float>(blast) / (groundBlasts - 1)), groundDamageMultiplier);
}

// Launch hands over radius, damage and owner, so it must come before Explode sets the blast off.
void UltraBearController::Blast(Vec3 at, float damageMultiplier) {
    if (!smashExplosion) return;
    const Ref<Projectile> blast = Spawn(smashExplosion, Vec3(at.x, 0, at.z), smashExplosion->Self().Rotation());
    blast->Launch(0, blast->Radius(), BodyDamage() * damageMultiplier, weaponController);
    blast->Explode(nullptr);
}

// Base for all the boss's blows: a weapon damage of 50 gives 60 for a swing at the default 1.2 and
// 17.5 for the beam at 0.35. Without a weapon they deal 0.
float UltraBearController::BodyDamage() const {
    return weaponController && weaponController->weapon ? weaponController->weapon->weaponData->damage : 0;
}

// Puts an arm out of action without destroying it. When it was the last one standing, it also
// starts the spell in which the body can be hurt.
void UltraBearController::ArmDown(int arm) {
    Unit& armUnit = *armUnits[static_cast<size_t>(arm)];
    // Refilled at once, so the arm is at full health when ReviveArms brings it back.
    armUnit.SetHealth(armUnit.GetMaxHealth());
    armUnit.defense += 1;
    --aliveArmCount;
    if (const Ref<SceneObject> shoulder = armUnit.Self().Parent()->Parent()->Parent()) {
        if (const Ref<SceneObject> smoke = shoulder->Find("Arm Destroyed VFX")) smoke->SetActive(true);
    }
    TintHand(arm, true);
    // A limp arm no longer stands in the way of shots at the other.
    if (const Ref<Collider> collider = armUnit.GetComponent<Collider>()) collider->SetEnabled(false);
    if (aliveArmCount > 0) return;
    if (beamObj) beamObj->SetActive(false);
    animator->SetBool("PassOut", true);
    Play(passOutSFX);
    // The body opens 1 second after the last arm falls and stays open for 8, so the arms return
    // after 9 in all.
    ExtendedBehaviour::WaitSeconds(*this, glowDelay, [this] {
        if (bodyGlow) bodyGlow->SetActive(true);
        unit->defense -= 1;
        ExtendedBehaviour::WaitSeconds(*this, openSeconds, [this] { ReviveArms(); });
    });
}

void UltraBearController::ReviveArms() {
    if (bodyGlow) bodyGlow->SetActive(false);
    // Given back before the health check, so the point taken in ArmDown is repaid even if the body
    // fell in the meantime. A fallen body then keeps its arms down.
    unit->defense += 1;
    if (unit->Health() <= 0) return;
    animator->SetBool("PassOut", false);
    Play(wakeSFX);
    // Counting all arms as up is right because this runs after the last one fell; for the same
    // reason each gives back exactly one point of defense below.
    aliveArmCount = static_cast<int>(armUnits.size());
    for (size_t arm = 0; arm < armUnits.size(); ++arm) {
        Unit& armUnit = *armUnits[arm];
        armUnit.defense -= 1;
        TintHand(static_cast<int>(arm), false);
        if (const Ref<Collider> collider = armUnit.GetComponent<Collider>()) collider->SetEnabled(true);
        if (const Ref<SceneObject> shoulder = armUnit.Self().Parent()->Parent()->Parent()) {
            if (const Ref<SceneObject> smoke = shoulder->Find("Arm Destroyed VFX")) smoke->SetActive(false);
        }
    }
}

void UltraBearController::TintHand(int arm, bool down) {
    for (const Ref<SpriteRenderer>& hand : arm == 0 ? lHandMeshes : rHandMeshes) {
        if (!hand) continue;
        if (down) {
            // Stops a fade to white that may still be running, which would otherwise paint over
            // the dark tint.
            Tween::KillAll(hand);
            hand->SetColor(downTint);
        } else {
            Tween::To(
                hand, [hand] { return hand->GetColor(); }, [hand](Color color) { hand->SetColor(color); },
                Color::White(), tintSeconds);
        }
    }
}

// Takes the place of the body's death. Without a loose head the enemy dies at once; otherwise its
// death and the win both wait for the head to be destroyed.
void UltraBearController::DetachHead() {
    corAttackPattern.Stop();
    if (!headDetached) {
        onDie.Raise();
        return;
    }
    headDetached->SetActive(true);
    const Ref<Unit> head = headDetached->GetComponent<Unit>();
    // Half the body's full health: a body of 2000 gives a head of 1000.
    head->SetMaxHealth(unit->GetMaxHealth() * headShare, true);
    head->die.Subscribe(this, [this] {
        onDie.Raise();
        if (StageSpawner::instance) StageSpawner::instance->Win();
    });
    if (headObj) headObj->SetActive(false);
    ExtendedBehaviour::WaitSeconds(*this, releaseDelay, [this] { ReleaseHead(); });
}

void UltraBearController::ReleaseHead() {
    if (!headDetached) return;
    // The constraint goes first and the body becomes dynamic next; while held or kinematic, the
    // head would not follow the throw below.
    if (const Ref<ParentConstraint> constraint = headDetached->GetComponent<ParentConstraint>())
        constraint->SetEnabled(false);
    if (const Ref<Rigidbody> body = headDetached->GetComponent<Rigidbody>()) {
        body->SetKinematic(false);
        body->SetVelocity(headThrow);
    }
    headDetached->SetParent(nullptr);
    // The stage's bar now shows what is left of the head; the fallen body leaves it alone.
    const Ref<Unit> headUnit = headDetached->GetComponent<Unit>();
    if (const Ref<GameController> controller = GameController::instance; controller && controller->BossHealthBar()) {
        unit->healthUI = nullptr;
        headUnit->healthUI = controller->BossHealthBar();
        // Sets the same value again, so that the newly attached bar takes up the head's health
        // right away.
        headUnit->SetHealth(headUnit->Health());
    }
    const Ref<SceneObject> head = headDetached;
    // Runs on the head's unit, not on the boss, and holds its own reference to the head.
    ExtendedBehaviour::WaitSeconds(*headUnit, eyesDelay, [head] {
        if (const Ref<SceneObject> eyes = head->Find("Pivot/Sprite/Eyes")) Tweens::Scale(*eyes, Vec3(1), eyesSeconds);
    });
    ExtendedBehaviour::WaitSeconds(*this, fuseDelay, [this] { LightFuse(); });
}

// Turns the thrown head into a rolling bomb. The fuse starts here, 3 seconds after the release, so
// at the default delay it burns out about 33 seconds after the body falls.
void UltraBearController::LightFuse() {
    if (!headDetached) return;
    SceneObject& head = *headDetached;
    if (const Ref<Collider> collider = head.GetComponent<Collider>()) collider->SetTrigger(true);
    const Ref<Rigidbody> body = head.GetComponent<Rigidbody>();
    // As a trigger the head no longer rests on the ground, so without gravity and with its height
    // frozen further down it does not sink through.
    if (body) body->SetUseGravity(false);
    if (const Ref<RotateTransform> spin = head.GetComponentInChildren<RotateTransform>(Inactive::include))
        spin->SetEnabled(true);
    if (const Ref<Movement> walk = head.GetComponent<Movement>()) walk->SetEnabled(true);
    headGlow = head.GetComponentInChildren<MaterialGlow>(Inactive::include);
    if (headGlow) {
        headGlow->SetEnabled(true);
        headGlow->SetGlowColor(fuseGlow);
        headGlow->onGlow.Subscribe(this, [this] { PulseFuse(); });
    }
    explodeStart = Time::Now();
    headAudioSource = head.GetComponent<AudioSource>();
    head.SetLayer(Layer::Named("Enemy"));
    // A target of the enemy side from now on, for homing shots and ultimates too, until it falls.
    const Ref<Unit> headUnit = head.GetComponent<Unit>();
    GameController::allianceUnits[Alliance::enemy].push_back(headUnit);
    headUnit->die.Subscribe(this, [headUnit] {
        if (std::vector<Ref<Unit>>* enemies = GameController::allianceUnits.Find(Alliance::enemy))
            std::erase(*enemies, headUnit);
    });
    if (const Ref<Projectile> roll = head.GetComponent<Projectile>()) {
        // Set before the launch, so the projectile carries the same delay as the fuse when it
        // starts.
        roll->explodeDelay = explodeDelay;
        roll->Launch(0, 0, 0, weaponController);
    }
    // It rolls after the hero by its homing alone: the launch's push along its right would hold it back from a hero
    // on its left, and carry it off the field past one on its right.
    if (body) {
        body->SetVelocity(Vec3(0));
        body->SetFreezePosition({false, true, false});
    }
    // The fuse belongs to the head: destroyed, it burns no further.
    ExtendedBehaviour::WaitSeconds(*headUnit, explodeDelay, [headUnit] {
        const Ref<PlayerController> player = PlayerController::Instance();
        // Checked when the time is up, so a head already shot down does the hero no harm.
        if (!player || !player->unit || headUnit->Health() <= 0) return;
        player->unit->AddHealth(fuseDamage, "dead");
        player->unit->die.Raise();
        // The head is removed without raising its die event here, since that handler would win the
        // stage.
        headUnit->Self().Destroy();
    });
}

// Runs at each glow and shortens the next by the share of time left: 15 of 30 seconds gives 0.5.
// The floor of 0.06 is reached with 1.8 seconds to go, and keeps the duration above zero.
void UltraBearController::PulseFuse() {
    if (headGlow) headGlow->duration = std::max(ExplodeTimeLeft() / explodeDelay, fastestPulse);
    if (headAudioSource && headAudioSource->Clip()) headAudioSource->PlayOneShot(headAudioSource->Clip());
}

void UltraBearController::Play(const Ref<AudioClip>& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}
