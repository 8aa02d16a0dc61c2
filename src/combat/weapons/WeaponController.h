#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

class Animator;
class Movement;
class StatusContainer;
class Unit;
class Weapon;

/// Fires a fighter's current weapon: the trigger, the attack that waits for the animator, and its execution, whose
/// hits are resolved by `Impact`.
class WeaponController final : public Component {
public:
    static void Describe(Type<WeaponController>& type);

    /// The trigger down or up. Down, a ready weapon attacks.
    void Press(bool state);
    /// Attacks when the weapon allows it: the animator's attack, whose "attackExecute" carries it out.
    void Attack();
    /// Carries out an attack: its shots, after the clip's wind-up.
    void Execute();
    /// Resolves a weapon's hit on whatever unit `hit` belongs to; false when no living unit was hit.
    bool Impact(SceneObject& hit, float damage, const Ref<Weapon>& usedWeapon);
    /// The weapon's damage, raised by the wielder's `attack`.
    float CalcDamage(float overrideDamage, const Weapon& usedWeapon) const;

    bool HaveAmmo() const;
    /// An attack waits for the animator to take its trigger.
    bool IsAttacking() const { return attacking; }
    /// The weapon's muzzle, else the controller's, else the controller itself.
    SceneObject& UsedSpawnPoint() const;

    /// The weapon in hand; none while the fighter holds nothing.
    Ref<Weapon> currentWeapon;
    /// The stats of the fighter that holds it.
    Ref<StatusContainer> statusContainer;
    /// Raised at each accepted hit.
    Event<Ref<Unit>, Ref<Weapon>> onImpact;
    /// Raised when the trigger is pressed with no ammunition.
    Event<> onEmptyAmmo;

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine AwaitAttack(std::string trigger);
    void Shoot(const Ref<Weapon>& weapon);

    LayerMask layer;
    Ref<SceneObject> spawnPoint;
    Ref<Animator> animator;
    Ref<Movement> movement;
    Ref<Weapon> attackingWeapon;
    bool pressed = false;
    bool attacking = false;
    float lastAttack = -1000;
};
