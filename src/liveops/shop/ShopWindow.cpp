/*
 * Shows the stock records of one shop category as rows that can be bought. OnStart makes the tabs,
 * SelectCategory switches between them, and Refresh rebuilds the rows and the currency displays
 * from the save and ShopSystem's rows on sale. Rows refer to their record by its index in the
 * save, so the window rebuilds whenever ShopSystem raises onRefresh and after its own purchases.
 * ShopSystem must have filled its list before this window starts, or no tabs are made.
 */
#include "liveops/shop/ShopWindow.h"

#include <algorithm>

#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "liveops/quests/QuestSystem.h"
#include "liveops/shop/ShopSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "progression/inventory/ItemSlotPref.h"

namespace {

/// Gold and muffins are on the currency display of every screen.
bool OnCurrencyDisplay(const std::string& currency) {
    return currency == "gold" || currency == "muffin";
}

std::string CurrencyOf(const ShopData& row) {
    return row.price.substr(0, row.price.find(';'));
}

// Gives the text for the price button: the number after the semicolon in the player's format, the
// raw text when it is not a whole number, and nothing when there is no semicolon.
std::string PriceTextOf(const ShopData& row) {
    const auto separator = row.price.find(';');
    if (separator == std::string::npos) return "";
    const std::string price = row.price.substr(separator + 1);
    const std::optional<int> amount = Numbers::ParseInt(price);
    return amount ? LanguageController::Number(*amount) : price;
}

/// Daily, Trade, Skin, Event, Event2, Lodge.
std::string TabName(ShopCategory category) {
    // For example, "eventShop2" becomes "event2" and then "Event2", the text AddTab passes to the
    // translation.
    std::string name = Text::Replace(EnumName(category), "Shop", "");
    if (!name.empty()) name[0] = Text::ToUpper(name.substr(0, 1))[0];
    return name;
}

}  // namespace

void ShopWindow::Describe(Type<ShopWindow>& type) {
    type.Field("shopItemPref", &ShopWindow::shopItemPref);
    type.Field("currentCategory", &ShopWindow::currentCategory);
    type.Field("categoryPref", &ShopWindow::categoryPref);
    type.Field("currencyPref", &ShopWindow::currencyPref);
    type.Field("audioSource", &ShopWindow::audioSource);
    type.Field("itemList", &ShopWindow::itemList);
    type.Field("categories", &ShopWindow::categories);
    type.Action("SelectCategory", &ShopWindow::SelectCategory);
    type.Action("Refresh", &ShopWindow::Refresh);
}
REGISTER_TYPE(ShopWindow);

void ShopWindow::OnStart() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    currencyPref->SetActive(false);
    shopItemPref->SetActive(false);
    // Coming from the "Roguelike" scene, the window opens on the event shop; otherwise it opens on
    // the first configured category, so the list must not be empty.
    const ShopCategory opening = DataStorage::lastScene == "Roguelike" ? ShopCategory::eventShop : categories.front();
    for (const ShopCategory category : categories) {
        const bool onSale = std::ranges::any_of(ShopSystem::allShopData,
                                                [category](const ShopData& row) { return row.category == category; });
        // Tabs are made only here, from the rows on sale at this moment; later refreshes rebuild
        // the rows but not the tabs.
        if (!onSale) continue;
        AddTab(category);
        if (category == opening) SelectCategory(category);
    }
    // Hidden only after the loop, once the tabs have been copied from it and activated.
    categoryPref->SetActive(false);
    ShopSystem::onRefresh.Subscribe(this, [this] { Refresh(); });
}

void ShopWindow::AddTab(ShopCategory category) {
    const Ref<SceneObject> tab = Spawn(categoryPref, categoryPref->Parent());
    // The name doubles as the tab's key: SelectCategory compares it with the category's enum name
    // to decide which tab to fade.
    tab->SetName(std::string(EnumName(category)));
    tab->SetActive(true);
    tab->At("Text").GetComponent<Label>()->SetText(LanguageController::Translate(TabName(category)));
    tab->GetComponent<Button>()->onClick.Subscribe(this, [this, category] { SelectCategory(category); });
    tabs.push_back(tab);
}

void ShopWindow::SelectCategory(ShopCategory category) {
    currentCategory = category;
    for (const Ref<SceneObject>& tab : tabs) tab->At("Fade").SetActive(tab->Name() != EnumName(category));
    Refresh();
    Transition::Show(*itemList);
}

// Clears both lists down to their templates, which must survive as the source of the next copies,
// then spawns a row for each record of the current category. The currencies already displayed are
// collected along the way, so that two rows priced in the same one share a display.
void ShopWindow::Refresh() {
    for (const Ref<SceneObject>& child : shopItemPref->Parent()->Children()) {
        if (child != shopItemPref) child->DestroyNow();
    }
    for (const Ref<SceneObject>& child : currencyPref->Parent()->Children()) {
        if (child != currencyPref) child->DestroyNow();
    }
    std::vector<ShopSave>& records = DataStorage::currentData->saveShops;
    // Puts the save's own records in table order, and must come before the loop because the rows
    // capture their index. The sort is stable, so records with the same id keep their order. A
    // record without a row sorts first, at -1, and is skipped below.
    std::ranges::stable_sort(records, {}, [](const ShopSave& record) { return ShopSystem::IndexOf(record.id); });
    std::vector<std::string> shownCurrencies;
    for (int i = 0; i < std::ssize(records); ++i) {
        const ShopData* row = ShopSystem::Row(records[i].id);
        if (row && row->category == currentCategory) AddRow(i, *row, shownCurrencies);
    }
}

void ShopWindow::AddRow(int recordIndex, const ShopData& row, std::vector<std::string>& shownCurrencies) {
    const ShopSave& record = DataStorage::currentData->saveShops[recordIndex];
    const Ref<SceneObject> entry = Spawn(shopItemPref, shopItemPref->Parent());
    entry->SetActive(true);
    Inventory::ShowItem(row.itemId, row.qty, *entry->At("Item Slot").GetComponent<ItemSlotPref>());
    const Ref<Item> item = Inventory::GetItem(row.itemId);
    const int remaining = row.limit - record.bought;
    // With a limit of 5, 2 bought leaves 3 and 5 bought leaves 0, which is sold out. With a limit
    // of 0 the remainder is 0 or negative, but the second test keeps the row on sale. A skin the
    // player owns is sold out whatever its limit.
    const bool soldOut =
        (remaining <= 0 && row.limit > 0) || (item->itemCategory == ItemCategory::skin &&
                                              Lists::Contains(DataStorage::currentData->unlockedSkins, row.itemId));
    entry->At("Remaining Text")
        .GetComponent<Label>()
        ->SetText(soldOut || row.limit <= 0 ? "" : LanguageController::Format("Remaining: {0}", remaining));
    entry->At("Sold Out").SetActive(soldOut);
    entry->At("Buy Button").SetActive(!soldOut);
    const std::string currency = CurrencyOf(row);
    entry->At("Buy Button/Price Text").GetComponent<Label>()->SetText(PriceTextOf(row));
    entry->At("Buy Button/Price Icon").GetComponent<Image>()->SetSprite(Inventory::GetItem(currency)->icon);
    // The limit takes effect here, by giving a sold-out row no handler; Buy does not test it
    // again.
    if (!soldOut) {
        // The row is captured by value because ShopSystem::Refresh empties and refills the list it
        // comes from.
        entry->At("Buy Button").GetComponent<Button>()->onClick.Subscribe(this, [this, recordIndex, row] {
            Buy(recordIndex, row);
        });
    }
    if (!OnCurrencyDisplay(currency) && !Lists::Contains(shownCurrencies, currency)) {
        shownCurrencies.push_back(currency);
        AddCurrency(currency);
    }
}

// The quantity is read once, when the display is spawned; the Refresh after a purchase brings it
// up to date.
void ShopWindow::AddCurrency(const std::string& currency) {
    const Ref<SceneObject> shown = Spawn(currencyPref, currencyPref->Parent());
    shown->SetActive(true);
    shown->At("Icon").GetComponent<Image>()->SetSprite(Inventory::GetItem(currency)->icon);
    shown->At("Quantity").GetComponent<Label>()->SetText(LanguageController::Number(Inventory::GetItemQty(currency)));
}

// Handles a click on a row. A stale index or a different record at that index only redraws the
// list, and a balance that is too low only shows a message; neither changes the save's stock.
void ShopWindow::Buy(int recordIndex, const ShopData& row) {
    std::vector<ShopSave>& records = DataStorage::currentData->saveShops;
    // The rows are rebuilt whenever the records change, so a row that is still shown has its record in place.
    if (recordIndex >= std::ssize(records) || records[recordIndex].id != row.id) return Refresh();
    const std::string currency = CurrencyOf(row);
    const int price = Numbers::ParseInt(PriceTextOf(row)).value_or(0);
    const Ref<Item> currencyItem = Inventory::GetItem(currency);
    if (Inventory::GetItemQty(*currencyItem) < price)
        return PopUp::Message(LanguageController::Format(
            "Not enough {0}", LanguageController::Translate(currencyItem->itemData->itemName)));
    Inventory::AddItem(currency, -price, ItemSource::Other);
    // Skins are handed over through the item popup, while other items go straight into the
    // inventory without one.
    if (Inventory::GetItem(row.itemId)->itemCategory == ItemCategory::skin) {
        PopUp::ShowGetItems({ItemQty(row.itemId, row.qty)}, "Item Bought", false, true, {}, ItemSource::Other, true);
    } else {
        Inventory::AddItem(row.itemId, row.qty, ItemSource::Other);
    }
    // Counts one purchase whatever the row's quantity. The category goes in by its enum name, so
    // renaming a ShopCategory value also changes this quest key.
    QuestSystem::QuestProgress({"buy", std::string(EnumName(row.category)), row.id}, 1);
    // Raised before the redraw, so that the new row shows the reduced remainder or the sold-out
    // mark.
    ++records[recordIndex].bought;
    // This destroys the entry whose button handler holds the row passed in, so row must not be
    // read from here on.
    Refresh();
    if (audioSource) audioSource->Play();
    DataStorage::Save();
    // Comes last, so listeners find the purchase recorded and the list redrawn.
    onBuy.Raise();
}
