#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Animator;
class AudioClip;
class AudioSource;
class Button;
class CharacterInfo;
class EvolveIndicator;
class Label;
class SkinChanger;
class Weapon;

/// The equipment screen of the main menu: the hero's model, her three weapon slots, two accessory slots and costume
/// slot, the list to choose from, the stats of the weapon under inspection, and the buttons that switch heroes.
class EquipmentController final : public Component {
public:
    /// The list of all weapons; 0 to 9 is one `WeaponType`.
    static constexpr int allWeapons = -1;
    static constexpr int skinsCategory = -2;
    static constexpr int accessoriesCategory = -3;

    static void Describe(Type<EquipmentController>& type);

    /// Redraws the model, the slots and the stats for the current hero.
    void Refresh();
    void ChangeCharacter(const CharacterInfo& ci);
    void SlotEquipmentOnClick(int id);
    void SlotAccOnClick(int id);
    void CostumeSlotOnClick();
    void ChangeCategory(int typeId);
    /// Inspects a weapon; `button` is the list entry that was tapped, or none from code.
    void EquipmentOnClick(Ref<Weapon> weapon, Ref<Button> button = nullptr);
    /// Inspects the selected weapon again.
    void ReinspectSelected() { EquipmentOnClick(selectedWeapon); }
    void EquipWeapon();
    void DetailClick();
    void RefreshUpgradeButton();

    /// The weapon under inspection, or none.
    Ref<Weapon> SelectedWeapon() const { return selectedWeapon; }
    Ref<SceneObject> EquipmentList() const { return equipmentList; }

    /// Left out of every weapon list; `HideWeapon` changes it.
    static inline std::vector<Ref<Weapon>> hiddenWeapons;

private:
    void OnStart() override;
    /// The hints stay until the player holds a weapon beyond those of a new record.
    void OnEnable() override;
    void RefreshSlots();
    void RefreshCostumeSlot();
    void RefreshCharacterButtons();
    void InspectSlot();
    void ClearHand();
    void MoveFrame(const Ref<SceneObject>& frame, const Ref<SceneObject>& onto);
    void PlaySound(const Ref<AudioClip>& clip);
    void OpenList(int typeId);
    Ref<Button> AddEntry(const std::string& name, const std::string& text);
    void ListSkins();
    void ListAccessories();
    void ListWeapons(int typeId);
    void SetTrigger(std::string_view name);
    /// The names beside the stats and the details button show only while there is a weapon to tell of.
    void RefreshInfo();

    Ref<SceneObject> equipmentList;
    /// A button with a text child, an image child "Icon" and an inactive child "Locked".
    Ref<Button> equipButtonPref;
    std::vector<Ref<Button>> weaponSlots;
    std::vector<Ref<Button>> accSlots;
    Ref<Button> costumeSlot;
    Ref<SceneObject> selectedSlotUI;
    Ref<SceneObject> selectedObjUI;
    Ref<AudioClip> selectObjSFX;
    Ref<AudioClip> equipSFX;
    Ref<AudioClip> selectSlotSFX;
    Ref<SceneObject> equipmentWindow;
    Ref<Button> equipButton;
    Ref<Button> upgradeButton;
    /// Where the model stands; each new model takes its place.
    Ref<SceneObject> characterObj;
    Ref<Label> statsText;
    Ref<Label> equippedStatsText;
    Ref<Label> weaponNameText;
    /// The names of the lines of `statsText` and `equippedStatsText`.
    Ref<SceneObject> statNames;
    Ref<EvolveIndicator> evolveIndicator;
    Ref<SceneObject> tutorialUpgrade;
    Ref<SceneObject> tutorialCraft;
    Ref<SceneObject> allTutorials;
    std::vector<Ref<Button>> characterButtons;
    Ref<SceneObject> statEffectWindow;
    Ref<Label> statEffectDesc;
    Ref<Button> detailButton;
    /// Says how to choose a weapon while the card has none to show.
    Ref<SceneObject> inspectHint;
    Ref<SceneObject> talentWindow;

    Ref<AudioSource> audioSource;
    Ref<Weapon> spawnedWeapon;
    Ref<Weapon> selectedWeapon;
    int slotId = -1;
    int slotAccId = -1;
    Ref<SkinChanger> skinChanger;
    int lastCategory = -999;
};
