/*
 * Opening the panel spawns an inactive copy of the inspected weapon one level higher; its stats
 * and price supply the preview, and disabling the panel destroys it. RefreshText redraws the panel
 * from the selected weapon, that copy and the gold held, and leaves in matsReq the materials for a
 * craft or an evolve. Craft spends matsReq as it stands, while Upgrade works out an evolve's needs
 * afresh before it pays. Both test the conditions again, whatever the buttons showed, and save
 * once the gold is taken.
 */
#include "progression/equipment/UpgradeEquipment.h"

#include <cmath>

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "app/ui/Transition.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponData.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/save/SaveDataSecure.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Lists.h"
#include "platform/core/Text.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/equipment/EquipmentController.h"
#include "progression/equipment/EvolveIndicator.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "progression/inventory/ItemData.h"

namespace {

// EvolveIndicator.cpp has its own constant of the same value; change both together, or the pips no
// longer match the evolve steps.
constexpr int levelsAnEvolve = 20;
// The level that the copy is set to when a craft is priced.
constexpr int craftingLevel = 10;
constexpr const char* blueprintPrefix = "blueprint_";
constexpr const char* tieredMaterial = "quivlet_t";
constexpr const char* goldMaterial = "gold";
/// The paper's ink; a price that the purse cannot cover turns red.
constexpr Color affordable{59 / 255.f, 42 / 255.f, 53 / 255.f, 1};
constexpr Color tooDear{1, 0, 0, 1};

/// What crafting takes from the purse: its price, and the gold that its materials may name besides.
int CraftGold(int craftPrice, const UpgradeEquipment::ItemCounts& materials) {
    // A price of 500 with 200 gold among the materials needs 700 in all. The two parts are paid
    // separately: the materials through Inventory, the price through AddGold.
    return craftPrice + materials.ValueOr(goldMaterial);
}

bool IsEvolveStep(int level) {
    return level % levelsAnEvolve == 0;
}

/// A thrown weapon evolves with pistol plans, a mine with grenade plans and a chainsaw with blade plans.
std::string BlueprintWord(WeaponType type) {
    switch (type) {
        case WeaponType::chainsaw: return "melee";
        case WeaponType::mine: return "grenade";
        case WeaponType::thrown: return "handgun";
        // The remaining types use their enum name in lower case, so renaming an enumerator changes
        // which blueprint item is asked for.
        default: return Text::ToLower(EnumName(type));
    }
}

Rarity RarityOf(const Weapon& weapon) {
    // A weapon without an entry among the items counts as Common.
    const Ref<Item> item = Inventory::AllItems().ValueOr(weapon.Id());
    return item ? item->itemData->rarity : Rarity::Common;
}

void SetButtonLabel(const Ref<Button>& button, const char* text) {
    // The text is a translation key. A button without a "Text" child, or whose child has no Label,
    // keeps its caption.
    if (const Ref<SceneObject> label = button->Self().Find("Text"))
        if (const Ref<Label> caption = label->GetComponent<Label>()) caption->SetText(LanguageController::Translate(text));
}

}  // namespace

void UpgradeEquipment::Describe(Type<UpgradeEquipment>& type) {
    type.Field("equipmentController", &UpgradeEquipment::equipmentController);
    type.Field("selectedStats", &UpgradeEquipment::selectedStats);
    type.Field("plusStats", &UpgradeEquipment::plusStats);
    type.Field("levelText", &UpgradeEquipment::levelText);
    type.Field("priceText", &UpgradeEquipment::priceText);
    type.Field("icon", &UpgradeEquipment::icon);
    type.Field("weaponName", &UpgradeEquipment::weaponName);
    type.Field("upgradeButton", &UpgradeEquipment::upgradeButton);
    type.Field("craftButton", &UpgradeEquipment::craftButton);
    type.Field("matList", &UpgradeEquipment::matList);
    type.Field("matHeading", &UpgradeEquipment::matHeading);
    type.Field("plusArrow", &UpgradeEquipment::plusArrow);
    type.Field("upgradeEffect", &UpgradeEquipment::upgradeEffect);
    type.Field("evolveEffect", &UpgradeEquipment::evolveEffect);
    type.Field("evolveIndicator", &UpgradeEquipment::evolveIndicator);
    type.Action("RefreshText", &UpgradeEquipment::RefreshText);
    type.Action("Craft", &UpgradeEquipment::Craft);
    type.Action("Upgrade", &UpgradeEquipment::Upgrade);
}
REGISTER_TYPE(UpgradeEquipment);

std::optional<UpgradeEquipment::ItemCounts> UpgradeEquipment::EvolveRequirement(const Weapon& weapon) {
    const WeaponData& row = *weapon.weaponData;
    // Level 20 is evolve 1 and reads the first multiplier, level 40 is evolve 2 and reads the
    // second. Below level 20 the quotient is 0, which the next test refuses before it can become
    // index -1.
    const int evolve = weapon.Level() / levelsAnEvolve;
    if (evolve < 1 || evolve > std::ssize(row.evolveMultiplier)) {
        MyLog::LogError(fmt::format("Weapon {} has no evolve multiplier for level {}", row.id, weapon.Level()));
        return std::nullopt;
    }
    const int m = static_cast<int>(row.evolveMultiplier[static_cast<size_t>(evolve - 1)]);
    const Rarity rarity = RarityOf(weapon);
    const std::vector<int> blueprints = GlobalReferences::Instance().blueprintsNeeded.ValueOr(rarity);
    // The blueprint counts start at multiplier 2: a multiplier of 2 reads entry 0 and 3 reads
    // entry 1. A rarity with too short a list ends here instead of being read past its end.
    if (m < 2 || m - 2 >= std::ssize(blueprints)) {
        MyLog::LogError(fmt::format("No blueprint count for weapon {} at multiplier {}", row.id, m));
        return std::nullopt;
    }
    ItemCounts needed = Inventory::ParseItemsReq(row.materials, true);
    // Added before the scaling below, so that it is multiplied too. If the row already names this
    // material, the one is added to its count.
    needed[tieredMaterial + std::to_string(static_cast<int>(rarity) + 1)] += 1;
    // With m = 3, a material listed as 5 becomes 15 and the single tiered one becomes 3.
    // Blueprints are left out because their count is already chosen by multiplier.
    for (auto& [id, qty] : needed)
        if (!id.starts_with(blueprintPrefix)) qty *= m;
    needed[blueprintPrefix + BlueprintWord(row.weaponType)] += blueprints[static_cast<size_t>(m - 2)];
    return needed;
}

std::string UpgradeEquipment::LevelText(int level) {
    // Subtracting one keeps the last level of a stage in that stage: 20 gives 0 * 20 + 20, shown
    // as 20/20, while 21 gives 1 * 20 + 20, shown as 21/40.
    return LanguageController::Format("Lv {0}", fmt::format("{}/{}", level, (level - 1) / levelsAnEvolve * levelsAnEvolve + levelsAnEvolve));
}

Ref<Weapon> UpgradeEquipment::Selected() const {
    return equipmentController ? equipmentController->SelectedWeapon() : nullptr;
}

void UpgradeEquipment::SetUpgradedLevel(int level) {
    // At the cap the copy stays at the cap, so asking for one level more is harmless.
    upgraded->SetLevel(std::clamp(level, 0, upgraded->MaxLevel()));
}

void UpgradeEquipment::OnEnable() {
    const Ref<Weapon> selected = Selected();
    // Without a weapon there is nothing to copy, and the labels below would read through a null
    // reference.
    if (!selected) return Close();
    // The copy must exist before RefreshText, which returns at once without it. As a child of this
    // panel it stays out of the scene's weapon slots.
    upgraded = Spawn(selected, Ref(Self()));
    upgraded->Self().SetActive(false);
    SetUpgradedLevel(selected->Level() + 1);
    weaponName->SetText(LanguageController::Translate(selected->weaponData->weaponName));
    icon->SetSprite(selected->Icon());
    RefreshText();
}

void UpgradeEquipment::OnDisable() {
    if (upgraded) upgraded->Self().Destroy();
    // RefreshText, Craft and Upgrade take a null copy as the sign that the panel is not open, and
    // do nothing.
    upgraded = nullptr;
    // Switched off here so that an effect from the last visit does not show when the panel opens
    // again.
    if (upgradeEffect) upgradeEffect->SetActive(false);
    if (evolveEffect) evolveEffect->SetActive(false);
}

void UpgradeEquipment::Close() {
    // A panel with a Transition leaves through it; one without is deactivated directly.
    // Deactivation runs OnDisable, which destroys the copy, so callers must read what they need
    // from `upgraded` first.
    if (const Ref<Transition> transition = GetComponent<Transition>()) return transition->OutTransition(false);
    Self().SetActive(false);
}

void UpgradeEquipment::RefreshText() {
    const Ref<Weapon> selected = Selected();
    if (!selected || !upgraded) return;
    // Destroyed at once, since the heading further down depends on ChildCount, which should count
    // only the slots added in this pass.
    for (const Ref<SceneObject>& slot : matList->Children()) slot->DestroyNow();
    selectedStats->SetText(selected->PrintBasicStatus(false));
    plusStats->SetText(upgraded->PrintBasicStatus(false));
    const int level = selected->Level();
    levelText->SetText(LevelText(level));

    const int gold = DataStorage::GetGold();
    const int price = selected->Price();
    const bool maxed = selected->IsMaxed();
    priceText->SetText(maxed ? LanguageController::Translate("Max") : LanguageController::Number(price));
    // The word "Max" is no price, so it keeps the ink colour however little gold there is.
    priceText->SetColor(maxed || gold >= price ? affordable : tooDear);
    // A first answer from gold and cap alone; an evolve step can still switch the button off
    // below, but nothing there switches it on.
    upgradeButton->SetInteractable(gold >= price && !maxed);
    matList->SetActive(!maxed);
    plusStats->Self().SetActive(!maxed);
    SetButtonLabel(upgradeButton, IsEvolveStep(level) ? "Evolve" : "Upgrade");

    const bool unlocked = Lists::Contains(DataStorage::currentData->unlockedWeapons, selected->Id());
    craftButton->Self().SetActive(!unlocked);
    upgradeButton->Self().SetActive(unlocked);
    if (unlocked) {
        // At the cap there is no further evolve, and its row has no multiplier for one.
        if (maxed) {
            matsReq.Clear();
        } else if (IsEvolveStep(level)) {
            const std::optional<ItemCounts> needed = EvolveRequirement(*selected);
            // When the requirement is unknown the list is emptied and the button goes off, so an
            // empty list is not taken for a free evolve.
            matsReq = needed.value_or(ItemCounts{});
            // ShowRequired comes first so that the materials are drawn even when the player holds
            // too few of them.
            if (!ShowRequired() || !needed || !Inventory::CheckInventoryItem(matsReq))
                upgradeButton->SetInteractable(false);
        }
    } else {
        // The copy stood one level above the weapon; from here its price is the crafting price,
        // not that of the next upgrade.
        SetUpgradedLevel(craftingLevel);
        // A craft has no before and after to compare, and the empty text also hides the arrow
        // below.
        plusStats->SetText("");
        matsReq = Inventory::ParseItemsReq(selected->weaponData->materials, true);
        // If an item cannot be shown, the inventory check is skipped and the craft button stays
        // off.
        const bool held = ShowRequired() && Inventory::CheckInventoryItem(matsReq);
        const int craftPrice = upgraded->Price();
        craftButton->SetInteractable(selected->weaponData->craftAble && held && gold >= CraftGold(craftPrice, matsReq));
        priceText->SetText(LanguageController::Number(craftPrice));
        priceText->SetColor(gold >= craftPrice ? affordable : tooDear);
    }
    if (matHeading) matHeading->SetActive(matList->IsActive() && matList->ChildCount() > 0);
    if (plusArrow) plusArrow->SetActive(plusStats->Self().IsActive() && !plusStats->Text().empty());
    if (evolveIndicator) evolveIndicator->SetWeapon(*selected);
    // Runs last, so the equipment screen inspects the weapon again after the panel has its new
    // state.
    equipmentController->ReinspectSelected();
}

bool UpgradeEquipment::ShowRequired() {
    try {
        // An item that cannot be shown throws here; catching it lets RefreshText finish with the
        // button off. The message reads the selected weapon, so callers must have made sure that
        // there is one.
        Inventory::ShowItems(matsReq, *matList, true, true);
        return true;
    } catch (const std::exception& error) {
        MyLog::LogError(fmt::format("Weapon {} asks for what the items lack: {}", Selected()->Id(), error.what()));
        return false;
    }
}

void UpgradeEquipment::Craft() {
    const Ref<Weapon> selected = Selected();
    if (!selected || !upgraded) return;
    SetUpgradedLevel(craftingLevel);
    // Read before Close, which may destroy the copy on the spot.
    const int craftPrice = upgraded->Price();
    Close();
    // Nothing is spent until all three conditions hold, so a refused craft leaves the inventory,
    // the gold and the unlocked weapons as they were.
    if (!selected->weaponData->craftAble || !Inventory::CheckInventoryItem(matsReq) ||
        DataStorage::GetGold() < CraftGold(craftPrice, matsReq)) {
        craftButton->SetInteractable(false);
        return;
    }
    Inventory::ConsumeOrAddItems(matsReq, false, ItemSource::Other);
    DataStorage::currentData->unlockedWeapons.push_back(selected->Id());
    // Comes after Close, because OnDisable switches this effect off.
    if (upgradeEffect) upgradeEffect->SetActive(true);
    // A filter chosen since the weapon was inspected may have taken its entry off the list; the next listing shows
    // it crafted.
    const Ref<SceneObject> list = equipmentController->EquipmentList();
    if (const Ref<SceneObject> entry = list ? list->Find(selected->Id()) : nullptr) {
        if (const Ref<SceneObject> lock = entry->Find("Locked")) lock->SetActive(false);
        if (const Ref<Button> button = entry->GetComponent<Button>()) button->Click();
    }
    DataStorage::AddGold(-craftPrice);
    // Saved after the materials, the unlock and the gold have all changed, so that one save holds
    // the whole purchase.
    DataStorage::Save();
}

void UpgradeEquipment::Upgrade() {
    const Ref<Weapon> selected = Selected();
    if (!selected || !upgraded) return;
    const int level = selected->Level();
    // Kept before the level changes, so the gold taken further down is the price of the step that
    // was asked for.
    const int price = selected->Price();
    if (selected->IsMaxed() || DataStorage::GetGold() < price) return;
    if (IsEvolveStep(level)) {
        // A row that cannot say what the evolve takes does not let it happen for nothing.
        const std::optional<ItemCounts> needed = EvolveRequirement(*selected);
        if (!needed) return;
        matsReq = *needed;
        if (!Inventory::CheckInventoryItem(matsReq)) return;
        Inventory::ConsumeOrAddItems(matsReq, false, ItemSource::Other);
        if (evolveEffect) evolveEffect->SetActive(true);
    } else if (upgradeEffect) {
        // Switching it off and on again restarts the effect when upgrades follow one another
        // quickly.
        upgradeEffect->SetActive(false);
        upgradeEffect->SetActive(true);
    }
    DataStorage::AddGold(-price);
    // The saved level is written before LoadLevel runs, and the copy is then set from the level
    // that the weapon reports: a weapon going from 7 to 8 gets a copy at 9.
    DataStorage::currentData->levelWeapons[selected->Id()] = level + 1;
    selected->LoadLevel();
    SetUpgradedLevel(selected->Level() + 1);
    DataStorage::Save();
    RefreshText();
}
