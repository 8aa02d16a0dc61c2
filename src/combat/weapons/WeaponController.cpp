/*
 * Carries an attack from the trigger to the shots. `Press`, `Release` or, for an automatic weapon,
 * every update calls `Attack`, which checks delay and ammunition. With an animator it only sets a
 * trigger: `AwaitAttack` watches whether the animator takes it up, and the helper's
 * `attackExecute` event calls `Execute`, which spends a round and schedules the burst. Without an
 * animator `Execute` runs at once. The container holds the stats of `lastWeapon`, so `Activate`
 * must follow a change of `weapon` to swap them.
 */
#include "combat/weapons/WeaponController.h"

#include <algorithm>
#include <cmath>

#include "app/widgets/AnimationHelper.h"
#include "combat/faces/ExpressionController.h"
#include "combat/movement/Movement.h"
#include "combat/player/Combo.h"
#include "combat/skills/ConditionedStats.h"
#include "combat/stats/StatusContainer.h"
#include "combat/stats/StatusEffectController.h"
#include "combat/ultimate/UltimateTrigger.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/Weapon.h"
#include "data/utility/ExtendedBehaviour.h"
#include "data/utility/GlobalRandom.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/Tweens.h"
#include "platform/ui/Label.h"
#include "stages/run/GameController.h"
#include "stages/run/StageSpawner.h"

REGISTER_TYPE(WeaponController);

namespace {

constexpr float animatorGrace = 0.1f;
constexpr float releaseUnpause = 0.1f;
constexpr float activeSpriteTime = 0.15f;
constexpr float sniperZoom = 4.9f;
constexpr float sniperZoomTime = 0.2f;

}  // namespace

void WeaponController::Describe(Type<WeaponController>& type) {
    type.Field("layer", &WeaponController::layer);
    type.Field("linePref", &WeaponController::linePref);
    type.Field("spawnPoint", &WeaponController::spawnPoint);
    type.Field("weapon", &WeaponController::weapon);
    type.Field("ammoText", &WeaponController::ammoText);
    type.Field("raycastFromThisObject", &WeaponController::raycastFromThisObject);
    type.Field("onDestroy", &WeaponController::onDestroy);
    type.Field("onImpact", &WeaponController::onImpact);
    type.Field("onEmptyAmmo", &WeaponController::onEmptyAmmo);
    type.Action("Press", &WeaponController::Press);
    type.Action("Execute", &WeaponController::Execute);
}

void WeaponController::OnCreate() {
    audioSource = GetComponent<AudioSource>();
    movement = GetComponent<Movement>();
    statusContainer = Self().GetOrAddComponent<StatusContainer>();
    ultimateTrigger = GetComponent<UltimateTrigger>();
    combo = GetComponent<Combo>();
    animator = Self().GetComponentInChildren<Animator>(Inactive::include);
    if (!animator) return;
    expressionController = animator->GetComponent<ExpressionController>();
    const Ref<AnimationHelper> helper = animator->GetComponent<AnimationHelper>();
    if (!helper) {
        Log::Error("{} {} null animationHelper", Self().Path(), animator->Self().Path());
        return;
    }
    Event<>& execute = helper->listFunction["attackExecute"];
    // Emptied first, so that one event of the animation does not run `Execute` twice or reach an
    // older listener.
    execute.Clear();
    execute.Subscribe(this, [this] { Execute(); });
}

void WeaponController::OnEnable() {
    // Disabling can cut `AwaitAttack` short before it clears the flag, and `Attack` refuses for as
    // long as it is set.
    attacking = false;
}

void WeaponController::OnDisable() {
    // Raised each time the controller is disabled, not just when it is destroyed, so listeners may
    // hear it more than once.
    onDestroy.Raise();
}

void WeaponController::Press(bool state) {
    if (!IsEnabled() || !weapon) return;
    if (state) {
        pressed = true;
        // The charge counts from the press, even when the weapon is not ready yet and `Charge` is
        // not called.
        if (weapon->HoldToShoot() > 0) holdTime = Time::Now();
        if (weapon->Ready() && HaveAmmo()) {
            if (weapon->HoldToShoot() > 0) {
                Charge();
            } else {
                Attack();
            }
        }
        if (weapon->Ammo() == 0) {
            if (audioSource && weapon->emptySfx) audioSource->PlayOneShot(weapon->emptySfx);
            onEmptyAmmo.Raise();
        }
    } else if (pressed) {
        // `Activate` clears `pressed`, so letting go after a change of weapon does not fire the
        // new one.
        Release();
    }
}

void WeaponController::Charge() {
    if (weapon->holdVfx) {
        SceneObject& muzzle = UsedSpawnPoint();
        Spawn(weapon->holdVfx, muzzle.Position(), Quat(1, 0, 0, 0), &muzzle);
    }
    if (expressionController) expressionController->ChangeExpression("aiming");
    if (animator) animator->SetBool("hold", true);
    // `chargePause` notes that one pause is owed back to the movement. It keeps a second press
    // from pausing again before the first pause is returned.
    if (movement && !chargePause) {
        chargePause = true;
        movement->SetPaused(true);
    }
}

void WeaponController::Release() {
    GiveBackChargePause(releaseUnpause);
    if (weapon->HoldToShoot() > 0) {
        if (expressionController) expressionController->Reset("aiming");
        if (IsCharged()) Attack();
    }
    // `weapon` is read when the delay ends, not now, and may be another one or none by then; hence
    // the check inside.
    Delay(0.001f, [this] {
        if (!audioSource) return;
        audioSource->SetLoop(false);
        if (weapon && weapon->loopSfx) audioSource->Fade(0, 0.3f);
    });
    // Cleared only after the charge was judged above, because `IsCharged` is false without a
    // press.
    pressed = false;
    if (animator) animator->SetBool("hold", false);
}

void WeaponController::GiveBackChargePause(float after) {
    if (!chargePause) return;
    // Cleared before the wait, so that a second call in the meantime does not return the same
    // pause twice.
    chargePause = false;
    if (after <= 0) {
        if (movement) movement->SetPaused(false);
        return;
    }
    Delay(after, [this] {
        if (movement) movement->SetPaused(false);
    });
}

bool WeaponController::IsCharged() const {
    if (!weapon || !pressed || !HaveAmmo()) return false;
    // A hold of 2 seconds with a reduction of 0.25 needs 1.5 seconds. From a reduction of 1 on the
    // need is 0, and any press counts as charged.
    const float needed = weapon->HoldToShoot() * std::max(1 - Total(StatusType::decHoldToShoot), 0.0f);
    return needed <= Time::Now() - holdTime;
}

void WeaponController::OnUpdate() {
    try {
        if (!weapon) return;
        // Asked every frame; `Attack` itself turns down the calls that come before the delay has
        // passed.
        if (pressed && weapon->weaponData->automatic) Attack();
        UpdateCharge();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // The error is logged each time it occurs, but the weapon's state only once per
        // controller.
        if (!errorSent) DumpWeapon();
    }
}

void WeaponController::UpdateCharge() {
    if (weapon->HoldToShoot() <= 0) return;
    if (const Ref<LineRenderer> line = weapon->Line()) line->SetEnabled(IsCharged());
}

void WeaponController::DumpWeapon() {
    errorSent = true;
    Log::Info("weapon {}", weapon ? weapon->Self().Path() : "none");
    if (!weapon) return;
    Log::Info("weapon data {}", weapon->weaponData ? "set" : "none");
    Log::Info("weapon id {}", weapon->Id());
    Log::Info("weapon line {}", weapon->Line() ? "set" : "none");
    Log::Info("weapon hold to shoot {}", weapon->HoldToShoot());
}

void WeaponController::Attack() {
    if (!weapon) return;
    // A delay of 0.6 seconds with an attack speed stat of 0.2 becomes 0.5. `Weapon::Ready` ignores
    // that stat, so it can still say no when this would allow the shot.
    const float delay = weapon->Delay() / (1 + Total(StatusType::attackSpeed));
    if (Time::Now() - weapon->lastAttack < delay || !HaveAmmo() || attacking) return;
    if (!animator) {
        // Here the delay starts at once; with an animator it starts in `AwaitAttack`, so an attack
        // that the animator never took up costs no delay.
        weapon->lastAttack = Time::Now();
        Execute();
        return;
    }
    attacking = true;
    const std::string trigger = weapon->attackTriggerName.empty() ? "attack" : weapon->attackTriggerName;
    animator->SetTrigger(trigger);
    // Remembered so that `Execute` can tell an event of this attack from one that arrives after
    // the weapon was changed.
    attackingWeapon = weapon;
    pendingAttack = StartRoutine(AwaitAttack(trigger));
}

Routine WeaponController::AwaitAttack(std::string trigger) {
    const float start = Time::Now();
    // The trigger reads as set until the animator consumes it. If that takes 0.1 seconds or more,
    // the attack is dropped and the trigger reset, so that it does not start late by surprise.
    while (animator->GetBool(trigger)) {
        if (Time::Now() - start >= animatorGrace) {
            attacking = false;
            attackingWeapon = nullptr;
            Log::Info("attack not valid");
            animator->ResetTrigger(trigger);
            co_return;
        }
        co_await Wait::Frame();
    }
    // `attackingWeapon` is left alone here, since `Execute` still has to compare it and clear it.
    attacking = false;
    weapon->lastAttack = Time::Now();
    if (weapon->attackVFX) {
        const SceneObject& from = spawnPoint ? *spawnPoint : Self();
        // The effect's own local position serves as an offset from the controller's spawn point,
        // added in world axes.
        const Ref<SceneObject> effect = Spawn(weapon->attackVFX, from.Position() + weapon->attackVFX->LocalPosition(),
                                              weapon->attackVFX->LocalRotation());
        effect->SetActive(true);
    }
    PlaySFX();
    if (expressionController) expressionController->ChangeExpression("attack");
    if (movement && weapon->stopAfterAttack > 0) {
        movement->SetPaused(true);
        StandUntilStopped(weapon);
    }
}

void WeaponController::StandUntilStopped(Ref<Weapon> attacker) {
    // A delay rather than a routine, so that the pause is given back even if the fighter is hidden meanwhile.
    const float left = attacker ? attacker->stopAfterAttack - (Time::Now() - attacker->lastAttack) : 0;
    // The extra 0.001 carries the check past the limit. With a stop of 0.5 seconds and attacks at
    // 10.0 and 10.3, the check at 10.501 finds only 0.201 elapsed and waits again until about
    // 10.8. If the weapon is gone, the pause is returned at this check.
    Delay(std::max(left, 0.0f) + 0.001f, [this, attacker] {
        if (attacker && Time::Now() - attacker->lastAttack <= attacker->stopAfterAttack)
            return StandUntilStopped(attacker);
        if (movement) movement->SetPaused(false);
    });
}

void WeaponController::Execute() {
    hitTriggered = false;
    // An event from an attack begun with another weapon is ignored, so it spends none of the
    // present weapon's rounds.
    if ((attackingWeapon && attackingWeapon != weapon) || !IsEnabled() || !weapon) return;
    // Must be cleared before the chain below, whose nested call runs with a different `weapon` and
    // would otherwise be turned away.
    attackingWeapon = nullptr;

    if (weapon->Ammo() > 0) {
        const float draw = GlobalRandom::Generator().Value();
        // With a `saveAmmo` total of 0.3, a draw of 0.2 keeps the round and a draw of 0.5 spends
        // it. Unlimited weapons hold 0 and skip the draw.
        if (StatusData().GetTotalValue(StatusType::saveAmmo) < draw) weapon->SetAmmo(weapon->Ammo() - 1);
    }
    RefreshAmmo();

    if (weapon->activeSprite && weapon->Renderer()) {
        const Ref<SpriteRenderer> renderer = weapon->Renderer();
        const Ref<Sprite> previous = renderer->GetSprite();
        renderer->SetSprite(weapon->activeSprite);
        Delay(activeSpriteTime, [renderer, previous] {
            if (renderer) renderer->SetSprite(previous);
        });
    }
    if (weapon->weaponData->weaponType == WeaponType::sniper) {
        if (const Ref<Camera> camera = Camera::Main()) {
            Tween::To(
                camera, [camera] { return camera->Size(); }, [camera](float size) { camera->SetSize(size); },
                sniperZoom, sniperZoomTime)
                .SetLoops(2, Loop::yoyo)
                .SetEase(Ease::inOutSine);
        }
    }
    StatusData().TriggerBuff(SkillTriggerType::attack, nullptr, 0);

    const WeaponData& row = *weapon->weaponData;
    for (int shot = 0; shot < row.burst; ++shot) {
        // A burst of 3 with a delay of 0.1 fires at 0, 0.1 and 0.2 seconds. Weapon and stats are
        // captured now, because `weapon` is swapped for the chain below and may change before the
        // later shots.
        ExtendedBehaviour::WaitSeconds(*this, row.burstDelay * static_cast<float>(shot),
                                       [this, shooter = weapon, stats = StatusData()] { Shoot(shooter, stats); });
    }

    if (const Ref<Weapon> chain = weapon->weaponChain) {
        // The parent must be set before the nested call, both for the chain's share of damage and
        // as the way back to this weapon afterwards.
        chain->parentWeapon = weapon;
        weapon = chain;
        Execute();
        weapon = chain->parentWeapon;
        // The nested call wrote the chain's count to the label.
        RefreshAmmo();
    }

    if (weapon->executeVfx) {
        const SceneObject& muzzle = UsedSpawnPoint();
        const Ref<SceneObject> effect =
            Spawn(weapon->executeVfx, muzzle.Position() + weapon->executeVfx->LocalPosition(),
                  weapon->executeVfx->Rotation() * Self().Rotation(), &Self());
        effect->SetActive(true);
    }
}

void WeaponController::Activate() {
    if (!weapon) return;
    // The old weapon's stats leave before the new one's enter, so activating the same weapon again
    // does not count them twice.
    if (lastWeapon) statusContainer->SeperateStatusData(lastWeapon->GetStatusContainer().data);
    weapon->Self().SetActive(true);
    statusContainer->CombineStatusData(weapon->GetStatusContainer().data);
    RefreshAmmo();
    if (weapon->Renderer()) weapon->Renderer()->SetSprite(weapon->inActiveSprite);
    // A charge cut short by the change gives its pause back: no release will come for it.
    GiveBackChargePause(0);
    pressed = false;
    if (weapon->Line()) weapon->Line()->SetEnabled(false);
    if (weapon->dummyProjectile) weapon->dummyProjectile->Self().SetActive(true);
    if (animator) {
        animator->SetTrigger(EnumName(weapon->weaponData->weaponType));
        animator->SetBool("hold", false);
    }
    if (audioSource) {
        // A fade begun by `Release` may still be running and would pull the new weapon's sounds
        // down with it.
        Tween::KillAll(audioSource);
        audioSource->SetVolume(1);
        if (weapon->changeSfx) audioSource->PlayOneShot(weapon->changeSfx);
    }
    lastWeapon = weapon;
}

void WeaponController::Deactivate() {
    if (lastWeapon) statusContainer->SeperateStatusData(lastWeapon->GetStatusContainer().data);
    // Forgotten so that the next `Activate` does not take the same stats out a second time.
    lastWeapon = nullptr;
    if (weapon) weapon->Self().SetActive(false);
    if (animator) animator->SetTrigger("idle");
}

void WeaponController::PlayOneShot(Ref<AudioClip> clip) {
    if (audioSource && clip) audioSource->PlayOneShot(std::move(clip));
}

void WeaponController::PlaySFX() {
    if (!audioSource || !weapon) return;
    // A loop that is already sounding goes on, instead of starting over with every shot of
    // sustained fire.
    if (audioSource->Loops() && audioSource->Clip() == weapon->sfx && audioSource->IsPlaying()) return;
    audioSource->SetClip(weapon->sfx);
    audioSource->SetLoop(weapon->loopSfx);
    // Stops the fade of an earlier release, so that firing again comes back at full volume.
    Tween::KillAll(audioSource);
    audioSource->SetVolume(1);
    if (weapon->loopSfx) {
        audioSource->Play();
    } else if (weapon->sfx) {
        audioSource->PlayOneShot(weapon->sfx);
    }
}

void WeaponController::RefreshAmmo() {
    if (!ammoText || !weapon) return;
    // A weapon that never runs out has no count to show.
    ammoText->Self().SetActive(weapon->MaxAmmo() > 0);
    ammoText->SetText(fmt::format("{}/{}", weapon->Ammo(), weapon->MaxAmmo()));
}

StatusContainerData WeaponController::StatusData() const {
    return statusContainer->data.Combined(nullptr);
}

SceneObject& WeaponController::UsedSpawnPoint() const {
    // The weapon's own muzzle goes first, then the controller's point, then this object, so there
    // is a place to fire from in every case.
    if (weapon && weapon->spawnPoint) return *weapon->spawnPoint;
    if (spawnPoint) return *spawnPoint;
    return Self();
}

bool WeaponController::HaveAmmo() const {
    // A maximum of 0 means unlimited, while a count of 0 alone means empty.
    return weapon && (weapon->Ammo() > 0 || weapon->MaxAmmo() == 0);
}

float WeaponController::Total(StatusType statusType) const {
    return statusContainer->data.GetTotalValue(statusType);
}

float WeaponController::TotalWith(const Weapon& other, StatusType statusType) {
    // The stats in the container are those of the weapon last taken in hand, which need not be the current one.
    // `other` is in hand only while the total is read.
    Weapon& reading = const_cast<Weapon&>(other);
    const Ref<Weapon> current = weapon;
    const Ref<Weapon> inHand = lastWeapon;
    if (inHand.Get() == &reading) {
        // Its stats are in already: only the conditions that look at the weapon in hand need to see it.
        weapon = &reading;
        const float total = Total(statusType);
        weapon = current;
        return total;
    }
    // Suppose the container holds 0.1 of its own and 0.2 from the weapon in hand, and `other`
    // brings 0.5. With plain sums the total goes from 0.3 to 0.1, is read at 0.6, and ends at 0.3
    // again.
    if (inHand) statusContainer->SeperateStatusData(inHand->GetStatusContainer().data);
    weapon = &reading;
    statusContainer->CombineStatusData(reading.GetStatusContainer().data);
    const float total = Total(statusType);
    // These steps undo the ones above in reverse. Leaving the method between them would keep the
    // wrong weapon in hand and its stats in the container. `lastWeapon` is never touched, so
    // `Activate` and `Deactivate` still know whose stats to remove.
    statusContainer->SeperateStatusData(reading.GetStatusContainer().data);
    weapon = current;
    if (inHand) statusContainer->CombineStatusData(inHand->GetStatusContainer().data);
    return total;
}
