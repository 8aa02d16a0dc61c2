#pragma once

#include <optional>
#include <string>

#include "combat/stats/StatusContainerData.h"
#include "combat/stats/StatusType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

class Animator;
class Combo;
class ExpressionController;
class UltimateTrigger;
class AudioSource;
class Label;
class LineRenderer;
class Movement;
class StatusContainer;
class AudioClip;
class Unit;
class Weapon;

/// Fires a fighter's current weapon: the trigger, charging, automatic fire, the wait for the attack's motion, bursts,
/// chained weapons, shots, and the one place where a weapon's hit on a unit is settled.
class WeaponController final : public Component {
public:
    static void Describe(Type<WeaponController>& type);

    /// Trigger down (true) or up (false); a disabled controller ignores both.
    void Press(bool state);
    /// Attacks now when the weapon's delay, its ammunition and a pending attack allow it.
    void Attack();
    /// Carries an attack out; the attack's motion calls it through "attackExecute".
    void Execute();
    /// Takes `weapon` in hand.
    void Activate();
    /// Puts the weapon in hand away.
    void Deactivate();
    void RefreshAmmo();
    void PlaySFX();
    /// Plays a sound through the wielder's weapon voice, over whatever else it plays.
    void PlayOneShot(Ref<AudioClip> clip);

    /// A copy of the wielder's stats with the weapon in hand; every shot carries one.
    StatusContainerData StatusData() const;
    /// The weapon's muzzle, else the wielder's, else the wielder itself.
    SceneObject& UsedSpawnPoint() const;
    /// Ammunition left, or unlimited.
    bool HaveAmmo() const;
    bool IsPressed() const { return pressed; }
    /// An attack waits for the animator to take its trigger.
    bool IsAttacking() const { return attacking; }
    /// The charge of a hold-to-shoot weapon is complete.
    bool IsCharged() const;
    /// The total of a stat with `other` in hand instead of the current weapon, which then returns.
    float TotalWith(const Weapon& other, StatusType statusType);

    /// `overrideDamage`, or the weapon's damage for 0, raised by the stats' attack and ammunition bonuses.
    float CalcDamage(float overrideDamage, const Ref<Weapon>& usedWeapon, const StatusContainerData& statusData,
                     const Ref<Unit>& targetUnit) const;
    /// Settles a hit on whatever `hitTransform` is; true when a living unit took it. A `damage` of 0 is the weapon's
    /// own. `statusData` goes with `usedWeapon`.
    bool Impact(SceneObject& hitTransform, Vec3 pos, float damage, const Ref<Weapon>& usedWeapon,
                const StatusContainerData* statusData, std::optional<Vec3> from = {});

    /// What its rays hit.
    LayerMask layer;
    /// The tracer of rays for weapons that have none; none draws no tracers.
    Ref<LineRenderer> linePref;
    Ref<SceneObject> spawnPoint;
    Ref<Weapon> weapon;
    Ref<Label> ammoText;
    /// Its rays also hit what stands between the wielder and the muzzle.
    bool raycastFromThisObject = false;
    /// Raised when it is disabled.
    Event<> onDestroy;
    /// Raised for every hit that a unit took.
    Event<Ref<Unit>, Ref<Weapon>> onImpact;
    /// Raised at a press without ammunition.
    Event<> onEmptyAmmo;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Charge();
    void Release();
    /// Unpauses the mover after `after` seconds if charging paused it.
    void GiveBackChargePause(float after);
    void UpdateCharge();
    void DumpWeapon();
    Routine AwaitAttack(std::string trigger);
    /// Gives the mover's pause back once the weapon's stop after its last attack is over.
    void StandUntilStopped(Ref<Weapon> attacker);
    void Shoot(Ref<Weapon> shooter, StatusContainerData stats);
    void ShootRay(Weapon& shooter, const StatusContainerData& stats, float reach);
    void ShootProjectile(Weapon& shooter);
    void Knockback(SceneObject& hitTransform, Unit& unit, Vec3 pos, Weapon& usedWeapon,
                   const StatusContainerData& statusData, std::optional<Vec3> from);
    float Total(StatusType statusType) const;

    Ref<Animator> animator;
    Ref<AudioSource> audioSource;
    Ref<StatusContainer> statusContainer;
    Ref<ExpressionController> expressionController;
    /// Stands while charging and after attacks.
    Ref<Movement> movement;
    /// Only the player character's.
    Ref<UltimateTrigger> ultimateTrigger;
    /// Only the player character's.
    Ref<Combo> combo;
    bool pressed = false;
    float holdTime = 0;
    Ref<Weapon> attackingWeapon;
    Ref<Weapon> lastWeapon;
    RoutineHandle pendingAttack;
    bool attacking = false;
    /// The mover's pause that charging holds; given back once, on release.
    bool chargePause = false;
    bool errorSent = false;
    bool hitTriggered = false;
};
