#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Button;
class ItemSlotPref;

/// The choice that a fourth weapon brings: keep the three carried and drop the new one, or drop one of the three.
/// A weapon waiting for this choice is kept in the run record and offered again until the player submits.
class RoguelikeWeaponChoice final : public Component {
public:
    static void Describe(Type<RoguelikeWeaponChoice>& type);

    /// Offers the weapon, and saves that it waits.
    void GiveWeapon(const std::string& weaponId);
    /// Marks the weapon to drop: one of the three slots, or 3 for the new weapon.
    void ChooseWeapon(int index);
    void SubmitDiscard();

    const std::string& NewWeaponId() const { return newWeaponId; }

    /// The item slots of the three carried weapons' cards.
    std::vector<Ref<ItemSlotPref>> equippedItemSlot;
    Ref<ItemSlotPref> newWeaponItemReward;
    /// The three carried weapons' cards, then the new one's.
    std::vector<Ref<Button>> allWeapons;

private:
    void OnCreate() override;
    void ShowDetails(int index) const;
    std::string WeaponAt(int index) const;

    int chosenWeaponToDiscard = 0;
    std::string newWeaponId;
};
