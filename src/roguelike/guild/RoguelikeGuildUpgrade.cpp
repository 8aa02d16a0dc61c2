/*
 * Shows the guild's upgrades, sells their levels for quartz and works out what the bought levels
 * give. The static functions read the loaded assets and the levels in the save data, so they need
 * no open window. Refresh rebuilds the list from them, Select remembers an upgrade, and
 * ShowSelection fills the detail panel. OnBuy changes the inventory and the save data, then calls
 * Refresh so that bars, counter and price follow.
 */
#include "roguelike/guild/RoguelikeGuildUpgrade.h"

#include <cmath>

#include <fmt/format.h>

#include "app/language/LanguageController.h"
#include "combat/stats/StatusContainerData.h"
#include "platform/assets/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"
#include "roguelike/buffs/RoguelikeBuffManager.h"
#include "roguelike/buffs/RoguelikeBuffSO.h"
#include "roguelike/run/RoguelikeMenu.h"
#include "roguelike/run/RoguelikeSaveData.h"

namespace {

constexpr int shownUpgrades = 8;
constexpr float unreachedBarAlpha = 0.5f;

// Filled by the first call of Upgrades(). Empty stands for "not loaded yet", so a load that finds
// nothing is tried again at the next call.
std::vector<Ref<RoguelikeBuffSO>> upgrades;

/// The value as the guild writes it: a float in its shortest form.
std::string General(float value) {
    return fmt::format("{}", value);
}

}  // namespace

void RoguelikeGuildUpgrade::Describe(Type<RoguelikeGuildUpgrade>& type) {
    type.Field("upgradeUIPref", &RoguelikeGuildUpgrade::upgradeUIPref);
    type.Field("selected", &RoguelikeGuildUpgrade::selected);
    type.Field("titleText", &RoguelikeGuildUpgrade::titleText);
    type.Field("descText", &RoguelikeGuildUpgrade::descText);
    type.Field("priceText", &RoguelikeGuildUpgrade::priceText);
    type.Field("buyButton", &RoguelikeGuildUpgrade::buyButton);
    type.Field("currencyText", &RoguelikeGuildUpgrade::currencyText);
    type.Action("BuySelected", &RoguelikeGuildUpgrade::BuySelected);
}
REGISTER_TYPE(RoguelikeGuildUpgrade);

const std::vector<Ref<RoguelikeBuffSO>>& RoguelikeGuildUpgrade::Upgrades() {
    if (upgrades.empty()) upgrades = Resources::LoadAll<RoguelikeBuffSO>("Roguelike SO/Guild Upgrade");
    return upgrades;
}

Ref<RoguelikeBuffSO> RoguelikeGuildUpgrade::GetUpgradeSO(const std::string& upgradeName) {
    for (const Ref<RoguelikeBuffSO>& upgrade : Upgrades())
        if (upgrade->Name() == upgradeName) return upgrade;
    return nullptr;
}

int RoguelikeGuildUpgrade::Level(const std::string& upgradeName) {
    return RoguelikeSaveData::Instance().roguelikeUpgrades.ValueOr(upgradeName);
}

int RoguelikeGuildUpgrade::LevelCap(const RoguelikeBuffSO& upgrade) {
    // The half is an integer division: a maximum of 5 allows 2 levels before the second cycle, and
    // a maximum of 1 allows none.
    return RoguelikeMenu::Cycle2Started() ? upgrade.maxRandomMultiplier : upgrade.maxRandomMultiplier / 2;
}

int RoguelikeGuildUpgrade::Price(const RoguelikeBuffSO& upgrade) {
    // This is the price of the next level, so it rises with each purchase: a base of 100 and an
    // increase of 50 give 100 at level 0 and 200 at level 2.
    return upgrade.basePrice + upgrade.priceInc * Level(upgrade.Name());
}

int RoguelikeGuildUpgrade::StartBonus(const std::string& upgradeName) {
    const Ref<RoguelikeBuffSO> upgrade = GetUpgradeSO(upgradeName);
    if (!upgrade) return 0;
    // The value is floored before it is multiplied: level 3 of a value of 2.7 gives 6, not 8.
    return Level(upgradeName) * static_cast<int>(std::floor(upgrade->GetStatusValue(0).value));
}

bool RoguelikeGuildUpgrade::IsStatUpgrade(const RoguelikeBuffSO& upgrade) {
    // The kind hp doubles as the mark of a start bonus, so an upgrade that really raises hp is
    // told apart by its name alone.
    return upgrade.statusType != StatusType::hp || upgrade.Name() == hpUpgrade;
}

void RoguelikeGuildUpgrade::OnEnable() {
    Refresh();
}

void RoguelikeGuildUpgrade::Refresh() {
    SceneObject& list = *upgradeUIPref->Parent();
    // Backwards, so that a removal does not shift the children still to be visited. Child 0, the
    // template, stays.
    for (int i = list.ChildCount() - 1; i >= 1; --i) list.Child(i).DestroyNow();
    upgradeUIPref->SetActive(true);
    entries.clear();
    const std::vector<Ref<RoguelikeBuffSO>>& all = Upgrades();
    // The entry at i belongs to Upgrades()[i]; Select relies on both lists having the same order.
    for (int i = 0; i < std::min<int>(shownUpgrades, std::ssize(all)); ++i) {
        const RoguelikeBuffSO& upgrade = *all[i];
        const Ref<SceneObject> entry = Spawn(upgradeUIPref, &list);
        entry->At("Words/Title").GetComponent<Label>()->SetText(LanguageController::Translate(upgrade.Name()));
        entry->At("Icon").GetComponent<Image>()->SetSprite(upgrade.icon);
        const int level = Level(upgrade.Name());
        const std::vector<Ref<SceneObject>> bars = entry->At("Words/Level Bars").Children();
        for (int b = 0; b < std::ssize(bars); ++b) {
            // The bars show the full maximum even while LevelCap allows only half. With a maximum
            // of 5 and level 2, five bars are visible and the first two are opaque.
            bars[b]->SetActive(b < upgrade.maxRandomMultiplier);
            if (const Ref<Image> bar = bars[b]->GetComponent<Image>()) bar->SetAlpha(b < level ? 1 : unreachedBarAlpha);
        }
        entry->GetComponent<Button>()->onClick.Subscribe(this, [this, i] { Select(i); });
        entries.push_back(entry);
    }
    upgradeUIPref->SetActive(false);
    if (currencyText)
        currencyText->SetText("<sprite=4>" + LanguageController::Number(Inventory::GetItemQty(PERMANENT_GOLD)));
    // The selection outlives the refill, so its price and level are written anew after a purchase.
    ShowSelection();
}

void RoguelikeGuildUpgrade::Select(int index) {
    if (index < 0 || index >= std::ssize(entries)) return;
    selectedIndex = index;
    selectedUpgrade = Upgrades()[index];
    MoveMark(index);
    ShowSelection();
}

void RoguelikeGuildUpgrade::MoveMark(int index) {
    if (!selected || index < 0 || index >= std::ssize(entries)) return;
    // Entries that were just spawned get their places from the layout, which has to run before a
    // position is read.
    RectTransform::FlushLayout();
    selected->SetActive(true);
    selected->SetPosition(entries[index]->Position());
}

void RoguelikeGuildUpgrade::ShowSelection() {
    if (!selectedUpgrade) {
        if (selected) selected->SetActive(false);
        if (titleText) titleText->SetText(LanguageController::Translate("Pick an upgrade"));
        if (descText) descText->SetText(LanguageController::Translate("Quartz from the trail buys lessons that last."));
        if (priceText) priceText->SetText("");
        if (buyButton) {
            buyButton->SetInteractable(false);
            buyButton->Self().SetActive(false);
        }
        return;
    }
    const RoguelikeBuffSO& upgrade = *selectedUpgrade;
    const int level = Level(upgrade.Name());
    const RoguelikeBuffData shown =
        RoguelikeBuffManager::GenerateBuff(upgrade, false, std::min(level, upgrade.maxRandomMultiplier - 1));
    if (titleText) titleText->SetText(LanguageController::Translate(upgrade.Name()));
    if (descText) {
        if (upgrade.description.empty()) {
            StatusContainerData stats;
            stats.statusValues.push_back(std::make_shared<StatusValue>(shown.statusValue));
            descText->SetText(stats.Print());
        } else {
            // The number is appended to the translated text, so a description has to end where its
            // value belongs.
            descText->SetText(LanguageController::Translate(upgrade.description) + General(shown.statusValue.value));
        }
    }
    const bool capped = level >= LevelCap(upgrade);
    if (priceText)
        priceText->SetText(capped ? LanguageController::Translate("Max") : fmt::format("<sprite=4>{}", Price(upgrade)));
    if (buyButton) {
        buyButton->Self().SetActive(true);
        // Only the cap disables the button. With too little quartz it can still be pressed, and
        // OnBuy then returns without a change.
        buyButton->SetInteractable(!capped);
    }
}

void RoguelikeGuildUpgrade::OnBuy(const Ref<RoguelikeBuffSO>& upgradeSO) {
    if (!upgradeSO) return;
    // Taken before the level goes up, since Price reads the current level.
    const int price = Price(*upgradeSO);
    if (Inventory::GetItemQty(PERMANENT_GOLD) < price) return;
    if (Level(upgradeSO->Name()) >= LevelCap(*upgradeSO)) return;
    Inventory::AddItem(PERMANENT_GOLD, -price, ItemSource::Other);
    ++RoguelikeSaveData::Instance().roguelikeUpgrades[upgradeSO->Name()];
    Refresh();
}
