/*
 * Lets the player decide which weapon to give up when a new one arrives and no slot is free.
 * GiveWeapon stores the new id in the record as pending and saves, ChooseWeapon marks a card, and
 * SubmitDiscard applies the mark and clears the pending id. Because the pending id is saved, a
 * choice that was left open comes back when OnCreate runs again.
 */
#include "roguelike/run/RoguelikeWeaponChoice.h"

#include <algorithm>

#include "app/language/LanguageController.h"
#include "app/ui/Transition.h"
#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemDetails.h"
#include "progression/inventory/ItemSlotPref.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "roguelike/run/RoguelikeStatusWindow.h"

namespace {

// Indices 0 to 2 are the carried weapons' slots; the one after them stands for the new weapon.
constexpr int newWeaponIndex = 3;

}  // namespace

void RoguelikeWeaponChoice::Describe(Type<RoguelikeWeaponChoice>& type) {
    type.Field("equippedItemSlot", &RoguelikeWeaponChoice::equippedItemSlot);
    type.Field("newWeaponItemReward", &RoguelikeWeaponChoice::newWeaponItemReward);
    type.Field("allWeapons", &RoguelikeWeaponChoice::allWeapons);
    type.Action("ChooseWeapon", &RoguelikeWeaponChoice::ChooseWeapon);
    type.Action("SubmitDiscard", &RoguelikeWeaponChoice::SubmitDiscard);
}
REGISTER_TYPE(RoguelikeWeaponChoice);

void RoguelikeWeaponChoice::OnCreate() {
    for (int i = 0; i < std::ssize(allWeapons); ++i) {
        allWeapons[i]->onClick.Subscribe(this, [this, i] { ChooseWeapon(i); });
        if (const Ref<SceneObject> details = allWeapons[i]->Self().Find("Details"))
            details->GetComponent<Button>()->onClick.Subscribe(this, [this, i] { ShowDetails(i); });
    }
    ChooseWeapon(chosenWeaponToDiscard);
    // Hiding comes before the pending check, since GiveWeapon shows the window again and a later
    // hide would undo that.
    Self().SetActive(false);
    const std::string pending = RoguelikeSaveData::Instance().givenWeapon;
    if (!pending.empty()) GiveWeapon(pending);
}

std::string RoguelikeWeaponChoice::WeaponAt(int index) const {
    if (index == newWeaponIndex) return newWeaponId;
    const auto& slots = RoguelikeSaveData::Instance().characterProgress.equippedWeapons;
    // An index outside the slots gives an empty id, which ShowDetails ignores.
    return index >= 0 && index < std::ssize(slots) ? slots[index] : "";
}

void RoguelikeWeaponChoice::ShowDetails(int index) const {
    const std::string id = WeaponAt(index);
    if (!id.empty()) ItemDetails::ShowWeaponDetails(id, RoguelikeSaveData::Instance().weaponsLevel);
}

void RoguelikeWeaponChoice::GiveWeapon(const std::string& weaponId) {
    RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    newWeaponId = weaponId;
    run.givenWeapon = weaponId;
    Transition::Show(Self());
    const std::vector<int> levels(CharacterProgressSecure::weaponSlots, run.weaponsLevel);
    CharacterSelect::RefreshEquippedWeapons(equippedItemSlot, run.characterProgress.equippedWeapons, levels);
    if (newWeaponItemReward) {
        Inventory::ShowItem(weaponId, 0, *newWeaponItemReward);
        const Ref<Weapon> weapon = DataStorage::allWeaponsDict.ValueOr(weaponId);
        // Capped for display: a run level of 12 with a weapon maximum of 10 shows 10. A weapon
        // missing from the table shows the run level.
        const int shown = weapon ? std::min(run.weaponsLevel, weapon->MaxLevel()) : run.weaponsLevel;
        newWeaponItemReward->qty->SetText(LanguageController::Format("Lv {0}", shown));
    }
    ChooseWeapon(chosenWeaponToDiscard);
    DataStorage::Save();
}

void RoguelikeWeaponChoice::ChooseWeapon(int index) {
    chosenWeaponToDiscard = index;
    for (int i = 0; i < std::ssize(allWeapons); ++i)
        if (const Ref<SceneObject> chosen = allWeapons[i]->Self().Find("Chosen")) chosen->SetActive(i == index);
}

void RoguelikeWeaponChoice::SubmitDiscard() {
    RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    auto& slots = run.characterProgress.equippedWeapons;
    // Discarding index 3, the new weapon, fails the range check, so the slots stay as they are;
    // index 1 puts the new weapon in the second slot.
    if (chosenWeaponToDiscard >= 0 && chosenWeaponToDiscard < std::ssize(slots) && !newWeaponId.empty())
        slots[chosenWeaponToDiscard] = newWeaponId;
    Transition::Hide(Self());
    run.givenWeapon.clear();
    // Emptied so that a second submit fails the check above and changes no slot.
    newWeaponId.clear();
    DataStorage::Save();
    RoguelikeStatusWindow::RefreshShown();
}
