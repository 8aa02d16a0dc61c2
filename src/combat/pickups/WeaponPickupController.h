#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Weapon;
class WeaponButton;

/// Lends the hero a weapon for a while, a found one or her ultimate's: one button for it takes the place of the slot
/// buttons until its rounds or its time run out.
class WeaponPickupController final : public Component {
public:
    static void Describe(Type<WeaponPickupController>& type);

    /// Puts a copy of `weapon` in her hand at `level` (within its cap) with `ammo` rounds (0 or less: full) for
    /// `duration` seconds (0: until it is empty). A pickup during another starts over.
    void Pickup(const Ref<Weapon>& weapon, int level, float duration, int ammo);
    /// Back to the first slot that holds a live weapon, with the slot buttons; nothing while no pickup lasts.
    void ChangeBack();

    /// The copy in hand while a pickup lasts.
    Ref<Weapon> PickedWeapon() const { return picked; }

    /// The button of the picked weapon; its first child shows the weapon's icon.
    Ref<WeaponButton> singleButton;
    /// The group of slot buttons.
    Ref<SceneObject> weaponsButton;

private:
    void OnCreate() override;
    /// Runs the ring of the single button down with the time, or else the rounds, that are left.
    void OnUpdate() override;

    Ref<Weapon> picked;
    /// Every copy lent in this stage: they stay in her list, hidden, and are never a slot to go back to.
    std::vector<Ref<Weapon>> lent;
    RoutineHandle timer;
    /// Game time at which a timed pickup ends, and its length; 0 for one that lasts until it is empty.
    float lentUntil = 0;
    float lentFor = 0;
    bool listening = false;
};
