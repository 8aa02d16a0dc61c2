/*
 * Runs the equipment screen: a model of the selected hero, her weapon, accessory and costume
 * slots, and a list of what fits the chosen slot. A click on a slot records its index and rebuilds
 * the list through ChangeCategory; a click on an entry tries the thing on the model. Skins and
 * accessories are stored by that same click if they are owned, while a weapon waits for
 * EquipWeapon. selectedWeapon, slotId and the stat texts are shared by nearly all of this, and
 * RefreshUpgradeButton and RefreshInfo derive the buttons and hints from them, so they run after
 * those have changed.
 */
#include "progression/equipment/EquipmentController.h"

#include <algorithm>

#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "combat/player/PlayerController.h"
#include "combat/stats/StatusContainer.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponData.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/save/SaveDataSecure.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Culture.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Lists.h"
#include "platform/core/Text.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/AccChanger.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/characters/SkinChanger.h"
#include "progression/equipment/EvolveIndicator.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "progression/inventory/ItemData.h"
#include "progression/inventory/ItemDetails.h"

namespace {

constexpr const char* weaponIconPath = "Mask/Icon Weapon";
constexpr const char* iconPath = "Mask/Icon";
constexpr const char* buttonSuffix = " Button";
constexpr const char* idleTrigger = "idle";
// The tutorials show while fewer weapons than this are unlocked: with three they are on, with four
// they are off.
constexpr size_t tutorialWeaponCount = 4;
// Must stay larger than the highest rarity value, or unlocked and locked weapons would mix in the
// sorted list.
constexpr int unlockedRank = 1000;
constexpr Color clear{1, 1, 1, 0};
constexpr Color lockedTint{0.5f, 0.5f, 0.5f, 1};

bool IsUnlocked(const Weapon& weapon) {
    return Lists::Contains(DataStorage::currentData->unlockedWeapons, weapon.Id());
}

/// Unlocked weapons first, each group from common to legendary, then by id.
bool ComesBefore(const Ref<Weapon>& x, const Ref<Weapon>& y) {
    // Null entries sort to the front, and two nulls count as equal, which keeps the ordering valid
    // for the sort. ListWeapons skips them later.
    if (!x || !y) return !x && y;
    const auto rank = [](const Weapon& weapon) {
        const Ref<Item> item = Inventory::GetItem(weapon.Id());
        const int rarity = item ? static_cast<int>(item->itemData->rarity) : 0;
        // A weapon of rarity value 2 ranks 2 - 1000 = -998 when unlocked and 2 when locked, so
        // each unlocked one comes before each locked one. A weapon without an item counts as
        // rarity 0.
        return rarity - (IsUnlocked(weapon) ? unlockedRank : 0);
    };
    const int rankX = rank(*x);
    const int rankY = rank(*y);
    if (rankX != rankY) return rankX < rankY;
    return Culture::Less(x->Id(), y->Id());
}

// Puts a sprite on the image at a path below the slot. Without a sprite the image turns fully
// transparent, as an image with no sprite would otherwise show as a plain white box.
void ShowIcon(SceneObject& slot, std::string_view path, Ref<Sprite> sprite) {
    const Ref<Image> image = slot.At(path).GetComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor(sprite ? Color{1, 1, 1, 1} : clear);
}

// Gives null for an id that no item has, so callers can fall back to another icon or pass the null
// on to ShowIcon.
Ref<Sprite> ItemIcon(const std::string& id) {
    const Ref<Item> item = id.empty() ? nullptr : Inventory::AllItems().ValueOr(id);
    return item ? item->icon : nullptr;
}

}  // namespace

void EquipmentController::Describe(Type<EquipmentController>& type) {
    type.Field("equipmentList", &EquipmentController::equipmentList);
    type.Field("equipButtonPref", &EquipmentController::equipButtonPref);
    type.Field("weaponSlots", &EquipmentController::weaponSlots);
    type.Field("accSlots", &EquipmentController::accSlots);
    type.Field("costumeSlot", &EquipmentController::costumeSlot);
    type.Field("selectedSlotUI", &EquipmentController::selectedSlotUI);
    type.Field("selectedObjUI", &EquipmentController::selectedObjUI);
    type.Field("selectObjSFX", &EquipmentController::selectObjSFX);
    type.Field("equipSFX", &EquipmentController::equipSFX);
    type.Field("selectSlotSFX", &EquipmentController::selectSlotSFX);
    type.Field("equipmentWindow", &EquipmentController::equipmentWindow);
    type.Field("inspectHint", &EquipmentController::inspectHint);
    type.Field("equipButton", &EquipmentController::equipButton);
    type.Field("upgradeButton", &EquipmentController::upgradeButton);
    type.Field("characterObj", &EquipmentController::characterObj);
    type.Field("statsText", &EquipmentController::statsText);
    type.Field("equippedStatsText", &EquipmentController::equippedStatsText);
    type.Field("weaponNameText", &EquipmentController::weaponNameText);
    type.Field("statNames", &EquipmentController::statNames);
    type.Field("evolveIndicator", &EquipmentController::evolveIndicator);
    type.Field("tutorialUpgrade", &EquipmentController::tutorialUpgrade);
    type.Field("tutorialCraft", &EquipmentController::tutorialCraft);
    type.Field("allTutorials", &EquipmentController::allTutorials);
    type.Field("characterButtons", &EquipmentController::characterButtons);
    type.Field("statEffectWindow", &EquipmentController::statEffectWindow);
    type.Field("statEffectDesc", &EquipmentController::statEffectDesc);
    type.Field("detailButton", &EquipmentController::detailButton);
    type.Field("talentWindow", &EquipmentController::talentWindow);
    type.Action("Refresh", &EquipmentController::Refresh);
    type.Action("SlotEquipmentOnClick", &EquipmentController::SlotEquipmentOnClick);
    type.Action("SlotAccOnClick", &EquipmentController::SlotAccOnClick);
    type.Action("CostumeSlotOnClick", &EquipmentController::CostumeSlotOnClick);
    type.Action("ChangeCategory", &EquipmentController::ChangeCategory);
    type.Action("ReinspectSelected", &EquipmentController::ReinspectSelected);
    type.Action("EquipWeapon", &EquipmentController::EquipWeapon);
    type.Action("DetailClick", &EquipmentController::DetailClick);
}
REGISTER_TYPE(EquipmentController);

// Hides both windows before Refresh, because Refresh opens the equipment window again when there
// are weapon slots; in the other order it would end up closed.
void EquipmentController::OnStart() {
    audioSource = GetComponent<AudioSource>();
    equipmentWindow->SetActive(false);
    statEffectWindow->SetActive(false);
    if (detailButton) detailButton->onClick.Subscribe(this, &EquipmentController::DetailClick);
    // The index is captured by value, so each button keeps its own slot number after the loop has
    // moved on.
    for (int i = 0; i < std::ssize(weaponSlots); ++i)
        weaponSlots[i]->onClick.Subscribe(this, [this, i] { SlotEquipmentOnClick(i); });
    for (int i = 0; i < std::ssize(accSlots); ++i)
        accSlots[i]->onClick.Subscribe(this, [this, i] { SlotAccOnClick(i); });
    if (costumeSlot) costumeSlot->onClick.Subscribe(this, &EquipmentController::CostumeSlotOnClick);
    Refresh();
    RefreshCharacterButtons();
}

// Counts the unlocked weapons each time the screen is enabled, so the save must be loaded by then.
void EquipmentController::OnEnable() {
    if (allTutorials) allTutorials->SetActive(DataStorage::currentData->unlockedWeapons.size() < tutorialWeaponCount);
}

// Rebuilds the screen for the selected hero: swaps the model, clears the texts, then opens the
// weapon list on the first slot. A screen without weapon slots only refreshes its buttons and
// leaves the list closed.
void EquipmentController::Refresh() {
    const Ref<CharacterInfo> character = CharacterSelect::SelectedCharacter();
    const Ref<SceneObject> old = characterObj;
    // The new model is spawned while the old one still exists, because its position, rotation,
    // parent, scale and place among its siblings are all read from it.
    const Ref<SceneObject> model = Spawn(character->pref, old->Position(), old->Rotation(), old->Parent());
    model->SetLocalScale(old->LocalScale());
    model->SetSiblingIndex(old->SiblingIndex());
    old->DestroyNow();
    characterObj = model;
    // The skin changer belongs to the model and has to be fetched again with each new one; the
    // costume slot and the skin list both read it.
    skinChanger = model->GetComponent<SkinChanger>();
    if (selectedSlotUI) selectedSlotUI->SetActive(false);

    // A value that stands for no category, so that the ChangeCategory below counts as a change and
    // opens the window even if the same list was shown before.
    lastCategory = -999;
    RefreshSlots();
    statsText->SetText("");
    equippedStatsText->SetText("");
    weaponNameText->SetText("");
    RefreshCostumeSlot();
    if (weaponSlots.empty()) return RefreshUpgradeButton();
    // The hero's first slot stands chosen, so that the list of weapons beside it is never an empty half.
    slotId = 0;
    ChangeCategory(allWeapons);
    InspectSlot();
}

// The selection is set first, since Refresh asks CharacterSelect which hero to show. The select
// panel, if there is one, follows.
void EquipmentController::ChangeCharacter(const CharacterInfo& ci) {
    CharacterSelect::SetSelectedCharacter(ci);
    Refresh();
    if (CharacterSelect::panel) CharacterSelect::panel->RefreshSelectedCharacter();
}

// Ties each portrait button to the hero in its name. The unlocked state is read here and captured
// by the click, so this has to run again for a newly unlocked hero to become selectable.
void EquipmentController::RefreshCharacterButtons() {
    for (const Ref<Button>& button : characterButtons) {
        // A button named "Vovev Button" yields "Vovev", the key for both the unlock check and the
        // hero lookup.
        const std::string name = Text::Replace(button->Self().Name(), buttonSuffix, "");
        const bool unlocked = CharacterSelect::IsCharacterUnlocked(name);
        if (button->Self().ChildCount() > 0)
            if (const Ref<Image> portrait = button->Self().Child(0).GetComponent<Image>())
                portrait->SetColor(unlocked ? Color{1, 1, 1, 1} : lockedTint);
        // Drops the handler of an earlier call, or a second refresh would make one click act
        // twice.
        button->onClick.Unsubscribe(this);
        const Ref<CharacterInfo> character = DataStorage::instance->allCharacters.ValueOr(name);
        button->onClick.Subscribe(this, [this, unlocked, character] {
            if (unlocked && character) return ChangeCharacter(*character);
            PopUp::Message("Character locked");
        });
    }
}

// Redraws the icons of the weapon slots from the hero's loadout and those of the accessory slots
// from her progress record. Both loops stop at the shorter of buttons and stored entries.
void EquipmentController::RefreshSlots() {
    const Ref<CharacterInfo> character = CharacterSelect::SelectedCharacter();
    const DataStorage::WeaponSlots* weapons = DataStorage::instance->characterWeapons.Find(character->Name());
    if (!weapons) return;
    for (int i = 0; i < std::ssize(weaponSlots) && i < std::ssize(*weapons); ++i) {
        const Ref<Weapon>& weapon = (*weapons)[i];
        ShowIcon(weaponSlots[i]->Self(), weaponIconPath, weapon ? weapon->Icon() : nullptr);
    }
    const CharacterProgressSecure& progress = CharacterSelect::SelectedCharacterProgress();
    for (int i = 0; i < std::ssize(accSlots) && i < std::ssize(progress.equippedAccesories); ++i)
        ShowIcon(accSlots[i]->Self(), iconPath, ItemIcon(progress.equippedAccesories[i]));
}

void EquipmentController::RefreshCostumeSlot() {
    if (!costumeSlot) return;
    // Reads the skin that the model wears, which may be a locked one being previewed, not the one
    // in the record. ListSkins therefore calls this only after storing a skin.
    const std::string skin = skinChanger ? skinChanger->CurrentSkin() : "";
    Ref<Sprite> icon = ItemIcon(skin);
    // A skin without an item of its own, such as the default one, shows the hero's item instead,
    // whose id is her name in lower case: "Vovev" looks up "vovev".
    if (!icon) icon = ItemIcon(Text::ToLower(CharacterSelect::SelectedCharacter()->Name()));
    ShowIcon(costumeSlot->Self(), iconPath, icon);
}

void EquipmentController::SlotEquipmentOnClick(int id) {
    // Set before InspectSlot, which reads it to find the button and the weapon.
    slotId = id;
    ChangeCategory(allWeapons);
    InspectSlot();
    PlaySound(selectSlotSFX);
}

// Shows what the current weapon slot holds: the weapon in the model's hand, its name, its stats
// and its evolution level, or the idle pose and blank texts for an empty slot. slotId must already
// be a valid index.
void EquipmentController::InspectSlot() {
    MoveFrame(selectedSlotUI, weaponSlots[slotId]->Self());
    const DataStorage::WeaponSlots* weapons =
        DataStorage::instance->characterWeapons.Find(CharacterSelect::SelectedCharacter()->Name());
    selectedWeapon = weapons ? (*weapons)[slotId] : nullptr;
    // statsText belongs to a weapon picked from the list and equippedStatsText to the one in the
    // slot. Clearing the first before RefreshUpgradeButton also keeps the upgrade hint hidden for
    // a weapon that is merely inspected in its slot.
    statsText->SetText("");
    // The slot's own weapon is already equipped, so the button waits until an entry is picked from
    // the list.
    equipButton->Self().SetActive(false);
    if (selectedObjUI) selectedObjUI->SetActive(false);
    ClearHand();
    if (selectedWeapon) {
        spawnedWeapon = PlayerController::SpawnWeapon(selectedWeapon, *characterObj);
        SetTrigger(EnumName(selectedWeapon->weaponData->weaponType));
        weaponNameText->SetText(LanguageController::Translate(selectedWeapon->weaponData->weaponName));
        equippedStatsText->SetText(selectedWeapon->PrintBasicStatus(false));
        if (evolveIndicator) evolveIndicator->SetWeapon(*selectedWeapon);
    } else {
        if (evolveIndicator) evolveIndicator->SetLevel(0, 0);
        weaponNameText->SetText("");
        equippedStatsText->SetText("");
        SetTrigger(idleTrigger);
    }
    RefreshUpgradeButton();
}

void EquipmentController::SlotAccOnClick(int id) {
    // The accessory entries read this index when they are clicked, not when they are built, so it
    // names the slot that they fill.
    slotAccId = id;
    ChangeCategory(accessoriesCategory);
    MoveFrame(selectedSlotUI, accSlots[id]->Self());
    PlaySound(selectSlotSFX);
}

// Shows the skins and leaves weapon inspection: the hand is emptied, the hero idles, and the equip
// and upgrade buttons go.
void EquipmentController::CostumeSlotOnClick() {
    ChangeCategory(skinsCategory);
    PlaySound(selectSlotSFX);
    MoveFrame(selectedSlotUI, costumeSlot->Self());
    // With no weapon selected, RefreshInfo hides the detail button, and EquipWeapon and
    // DetailClick return at once.
    selectedWeapon = nullptr;
    statsText->SetText("");
    equipButton->Self().SetActive(false);
    if (selectedObjUI) selectedObjUI->SetActive(false);
    SetTrigger(idleTrigger);
    ClearHand();
    // Hidden before RefreshInfo, which takes the craft and upgrade hints away when this button is
    // inactive.
    upgradeButton->Self().SetActive(false);
    RefreshInfo();
}

// Rebuilds the list for a category. The entries are made anew even if the category is unchanged,
// so locks and order follow the save, but the window is opened only on a change.
void EquipmentController::ChangeCategory(int typeId) {
    statEffectWindow->SetActive(false);
    if (typeId != lastCategory) OpenList(typeId);
    if (selectedObjUI) {
        // MoveFrame hangs this frame on the clicked entry, so it must move back to the window
        // before the entries are destroyed, or it would be destroyed with them.
        selectedObjUI->SetParent(equipmentWindow);
        selectedObjUI->SetActive(false);
    }
    // The template that AddEntry copies may lie in the list itself and has to outlive the
    // clearing.
    for (const Ref<SceneObject>& entry : equipmentList->Children())
        if (entry.Get() != &equipButtonPref->Self()) entry->DestroyNow();
    if (typeId == skinsCategory) {
        ListSkins();
    } else if (typeId == accessoriesCategory) {
        ListAccessories();
    } else {
        // Any other id reaches ListWeapons, which takes it as a weapon type or, if negative, as no
        // filter.
        ListWeapons(typeId);
    }
    lastCategory = typeId;
}

void EquipmentController::OpenList(int) {
    // A window with a transition is left to that transition to open; one without is simply
    // switched on.
    if (const Ref<Transition> transition = equipmentWindow->GetComponent<Transition>()) {
        transition->StartTransition();
    } else {
        equipmentWindow->SetActive(true);
    }
}

// Copies the template into the list and returns the entry for its caller to fill. It starts active
// and without its lock, so callers turn the lock on where it applies.
Ref<Button> EquipmentController::AddEntry(const std::string& name, const std::string& text) {
    const Ref<Button> entry = Spawn(equipButtonPref, equipmentList);
    entry->Self().SetName(name);
    entry->Self().SetActive(true);
    if (const Ref<SceneObject> label = entry->Self().Find("Text"))
        if (const Ref<Label> caption = label->GetComponent<Label>()) caption->SetText(text);
    entry->Self().At("Locked").SetActive(false);
    return entry;
}

void EquipmentController::ListSkins() {
    if (!skinChanger) return;
    const std::string own = Text::ToLower(CharacterSelect::SelectedCharacter()->Name());
    for (const SceneObjectWithId& skin : skinChanger->_skins) {
        // The default skin has no item, so it takes the translated "default" as its caption and
        // the hero's own icon.
        const Ref<Item> item = skin.id == "default" ? nullptr : Inventory::AllItems().ValueOr(skin.id);
        const Ref<Button> entry =
            AddEntry(skin.id, LanguageController::Translate(item ? item->itemData->itemName : "default"));
        Ref<Sprite> icon = ItemIcon(skin.id);
        ShowIcon(entry->Self(), "Icon", icon ? icon : ItemIcon(own));
        const bool unlocked = Lists::Contains(DataStorage::currentData->unlockedSkins, skin.id);
        entry->Self().At("Locked").SetActive(!unlocked);
        entry->onClick.Subscribe(this, [this, id = skin.id, unlocked] {
            // The model changes for locked skins too, as a preview. The return below leaves before
            // the record is touched, so a locked skin is never stored from here.
            if (skinChanger) skinChanger->ChangeSkin(id);
            if (!unlocked) return PlaySound(selectSlotSFX);
            CharacterSelect::SelectedCharacterProgress().currentSkin = id;
            PlaySound(equipSFX);
            RefreshCostumeSlot();
        });
    }
}

void EquipmentController::ListAccessories() {
    // Fetched once for the current model and captured by the entries; a new model gets its own
    // when the list is built again.
    const Ref<AccChanger> accChanger = characterObj->GetComponent<AccChanger>();
    const Ref<Button> remove = AddEntry("remove Button", LanguageController::Translate("Remove"));
    ShowIcon(remove->Self(), "Icon", nullptr);
    remove->onClick.Subscribe(this, [this, accChanger] {
        // Without a chosen accessory slot the click does nothing; this also guards the cast to an
        // unsigned index below.
        if (slotAccId < 0) return;
        if (accChanger) accChanger->ChangeAcc("", slotAccId);
        CharacterSelect::SelectedCharacterProgress().equippedAccesories[static_cast<size_t>(slotAccId)] = "";
        PlaySound(equipSFX);
        RefreshSlots();
    });
    for (const Ref<Item>& item : Inventory::AllItemsArray()) {
        if (item->itemCategory != ItemCategory::accessories) continue;
        const Ref<Button> entry = AddEntry(item->itemData->itemName, item->itemData->itemName);
        ShowIcon(entry->Self(), "Icon", item->icon);
        entry->Self().At("Locked").SetActive(!Inventory::IsItemOwned(item->Id()));
        entry->onClick.Subscribe(this, [this, accChanger, id = item->Id()] {
            if (slotAccId < 0) return;
            // As with skins, an accessory that is not owned is tried on the model while the record
            // and the slot icons keep the old one.
            if (accChanger) accChanger->ChangeAcc(id, slotAccId);
            if (!Inventory::IsItemOwned(id)) return PlaySound(selectSlotSFX);
            CharacterSelect::SelectedCharacterProgress().equippedAccesories[static_cast<size_t>(slotAccId)] = id;
            PlaySound(equipSFX);
            RefreshSlots();
        });
    }
}

// Lists the weapons of one type, or of all types when typeId is negative. Hidden weapons are left
// out either way.
void EquipmentController::ListWeapons(int typeId) {
    std::vector<Ref<Weapon>>& weapons = GlobalReferences::Instance().allWeapons;
    // Sorts the shared list itself, not a copy, so its order changes for its other readers too. It
    // runs on each build because unlocking a weapon changes its rank.
    std::ranges::stable_sort(weapons, ComesBefore);
    for (const Ref<Weapon>& weapon : weapons) {
        if (!weapon || Lists::Contains(hiddenWeapons, weapon)) continue;
        if (typeId >= 0 && static_cast<int>(weapon->weaponData->weaponType) != typeId) continue;
        const Ref<Button> entry = AddEntry(weapon->Id(), LanguageController::Translate(weapon->weaponData->weaponName));
        ShowIcon(entry->Self(), "Icon", weapon->Icon());
        if (!IsUnlocked(*weapon)) {
            entry->Self().At("Locked").SetActive(true);
            // Locked entries go to the end of the list, behind the unlocked ones, and keep their
            // sorted order among themselves.
            entry->Self().SetSiblingIndex(equipmentList->ChildCount() - 1);
        }
        entry->onClick.Subscribe(this, [this, weapon, entry] { EquipmentOnClick(weapon, entry); });
    }
}

// Previews a weapon from the list: its effect text, its model in the hero's hand and its stats.
// Nothing is stored until EquipWeapon. A null button still updates these but skips the pose, the
// effect window, the sound and the frame.
void EquipmentController::EquipmentOnClick(Ref<Weapon> weapon, Ref<Button> button) {
    if (slotId == -1 || !weapon) return;
    const Ref<Item> item = Inventory::GetItem(weapon->Id());
    // The description is split at the bar and its second part is the effect: "A blade|Burns foes"
    // gives "Burns foes". Without a bar there is no second part and the effect starts out empty.
    const std::vector<std::string> parts = Text::Split(item ? item->itemData->descriptions.Current() : "", '|');
    std::string effect = parts.size() >= 2 ? parts[1] : "";
    if (!effect.empty()) effect += "\n\n";
    // The weapon's status effects follow the written effect after a blank line; if both are empty,
    // a stock text stands in.
    effect += weapon->GetStatusContainer().Print();
    statEffectDesc->SetText(effect.empty() ? LanguageController::GetText("no special effect") : effect);

    ClearHand();
    spawnedWeapon = PlayerController::SpawnWeapon(weapon, *characterObj);
    selectedWeapon = weapon;
    // A locked weapon can be looked at and tried, but offers no way to equip it.
    equipButton->Self().SetActive(IsUnlocked(*weapon));
    if (button) {
        SetTrigger(EnumName(weapon->weaponData->weaponType));
        statEffectWindow->SetActive(true);
        PlaySound(selectObjSFX);
        MoveFrame(selectedObjUI, button->Self());
    }
    // Filled before RefreshUpgradeButton, which shows the upgrade hint only when this text is not
    // empty.
    statsText->SetText(weapon->PrintBasicStatus(false));
    weaponNameText->SetText(LanguageController::Translate(weapon->weaponData->weaponName));
    RefreshUpgradeButton();
    if (evolveIndicator) evolveIndicator->SetWeapon(*weapon);
}

// Puts the selected weapon into the chosen slot, saves, and brings the slot icons, the texts and
// the select panel up to date.
void EquipmentController::EquipWeapon() {
    if (slotId == -1 || !selectedWeapon) return;
    DataStorage::WeaponSlots& weapons =
        DataStorage::instance->characterWeapons[CharacterSelect::SelectedCharacter()->Name()];
    // Takes the weapon out of whichever slot held it, so that a hero never carries it twice. With
    // slots A and B, putting A into the second leaves the first empty and A in the second.
    for (Ref<Weapon>& held : weapons)
        if (held == selectedWeapon) held = nullptr;
    weapons[static_cast<size_t>(slotId)] = selectedWeapon;
    statEffectWindow->SetActive(false);
    DataStorage::Save();
    RefreshSlots();
    // The stats move from the picked side to the equipped side; RefreshInfo comes after both,
    // since it reads them.
    equippedStatsText->SetText(selectedWeapon->PrintBasicStatus(false));
    statsText->SetText("");
    PlaySound(equipSFX);
    RefreshInfo();
    if (CharacterSelect::panel) CharacterSelect::panel->RefreshSelectedCharacter();
}

// One button serves two purposes: "Craft" for a locked weapon, usable only if the weapon can be
// crafted, and "Upgrade" for an unlocked one. With no weapon selected it is hidden.
void EquipmentController::RefreshUpgradeButton() {
    // Set before RefreshInfo, which checks whether the button is active.
    upgradeButton->Self().SetActive(bool(selectedWeapon));
    upgradeButton->SetInteractable(true);
    // Both hints are switched off first, so each path below turns on only the one it needs and an
    // early return leaves neither behind.
    if (tutorialCraft) tutorialCraft->SetActive(false);
    if (tutorialUpgrade) tutorialUpgrade->SetActive(false);
    RefreshInfo();
    if (!selectedWeapon) return;
    const Ref<SceneObject> label = upgradeButton->Self().Find("Text");
    const auto setLabel = [&](const char* text) {
        if (label)
            if (const Ref<Label> caption = label->GetComponent<Label>())
                caption->SetText(LanguageController::Translate(text));
    };
    if (!IsUnlocked(*selectedWeapon)) {
        const bool craftable = selectedWeapon->weaponData->craftAble;
        if (tutorialCraft) tutorialCraft->SetActive(craftable);
        setLabel("Craft");
        upgradeButton->SetInteractable(craftable);
        return;
    }
    if (tutorialUpgrade) tutorialUpgrade->SetActive(!statsText->Text().empty());
    setLabel("Upgrade");
}

// Derives what is visible from the texts and the selection rather than from flags, so call it
// after they change: stat names show with any stats, the detail button with a weapon, and the
// inspect hint while no weapon name is shown.
void EquipmentController::RefreshInfo() {
    if (statNames) statNames->SetActive(!statsText->Text().empty() || !equippedStatsText->Text().empty());
    if (detailButton) detailButton->Self().SetActive(bool(selectedWeapon));
    if (inspectHint) inspectHint->SetActive(weaponNameText->Text().empty());
    // The hints point at the upgrade button, and would stand on the stats without it.
    if (!upgradeButton->Self().IsActive()) {
        if (tutorialCraft) tutorialCraft->SetActive(false);
        if (tutorialUpgrade) tutorialUpgrade->SetActive(false);
    }
}

void EquipmentController::DetailClick() {
    // Nothing is inspected at the opening, on an empty slot or on the costume slot.
    if (!selectedWeapon) return;
    ItemDetails::ShowItemDetails(selectedWeapon->Id(), false);
}

// Runs before each weapon is spawned, so the hero holds one at a time. An empty hand is fine.
void EquipmentController::ClearHand() {
    if (spawnedWeapon) spawnedWeapon->Self().DestroyNow();
    spawnedWeapon = nullptr;
}

// Hangs a selection frame on a slot or entry as its last child, centred on the parent's origin,
// and shows it. The frame then shares that parent's fate, which is why ChangeCategory takes it
// back first.
void EquipmentController::MoveFrame(const Ref<SceneObject>& frame, const Ref<SceneObject>& onto) {
    if (!frame || !onto) return;
    frame->SetParent(onto);
    frame->SetSiblingIndex(onto->ChildCount() - 1);
    frame->SetLocalPosition(Vec3(0));
    frame->SetActive(true);
}

void EquipmentController::PlaySound(const Ref<AudioClip>& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

// Does nothing without a model or an animator, so callers need not check for either.
void EquipmentController::SetTrigger(std::string_view name) {
    if (const Ref<Animator> animator = characterObj ? characterObj->GetComponent<Animator>() : nullptr)
        animator->SetTrigger(name);
}
