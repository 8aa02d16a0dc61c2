#pragma once

#include <vector>

#include "platform/scene/Component.h"

class StatusContainer;
class Unit;
class Weapon;
class WeaponController;

/// The hero whom the player steers in a stage.
class PlayerController final : public Component {
public:
    static void Describe(Type<PlayerController>& type);

    /// The hero of the scene, looked up once when none is kept; none in a scene without one.
    static Ref<PlayerController> Instance();

    /// A copy of the weapon in the hand that its kind is held in: the left for blades, pistols, mines and what is
    /// thrown, the right for the rest. It keeps the template's level.
    static Ref<Weapon> SpawnWeapon(const Ref<Weapon>& weaponPref, SceneObject& characterObj);

    /// Takes a weapon (none: the current one) away for the rest of the stage, after the hero has changed to the first
    /// other slot with a live weapon. With no such slot nothing is taken.
    void DisableWeapon(Ref<Weapon> weapon = nullptr);
    /// Gives every live weapon this share of its maximum ammunition, raised by the `ammoGain` total; halves round to
    /// the even neighbour.
    void PlusAmmo(float percentage);

    /// What she holds when her record equips nothing.
    std::vector<Ref<Weapon>> weaponsPref;
    /// The live weapons, one a slot; an empty or taken slot reads as none.
    std::vector<Ref<Weapon>> weapons;
    /// Alive while its unit has health.
    bool IsAlive() const;

    /// Off while a dash, an ultimate or a cut-in has the character.
    bool controlable = true;
    /// Weapons taken away in this stage.
    int disabledWeaponCount = 0;
    Ref<StatusContainer> statusContainer;
    Ref<Unit> unit;
    Ref<WeaponController> weaponController;

private:
    static inline Ref<PlayerController> instance;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    /// The chosen hero's model, in her skin; a trial hero of the stage stands in for her.
    void SpawnModel();
    /// Puts the default weapons in her hands when she has none, and takes the first.
    void InitWeapons();
};
