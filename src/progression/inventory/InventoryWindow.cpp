/*
 * Builds one tab per category and fills a grid with what the save holds in the chosen one. Start,
 * enabling, a tab press and the inventory's change event all end in SelectCategory, which rebuilds
 * the whole grid from EntriesOf. The tabs are kept in the order of `categories`, and
 * SelectCategory relies on that to match them by index.
 */
#include "progression/inventory/InventoryWindow.h"

#include "app/language/LanguageController.h"
#include "data/hub/DataStorage.h"
#include "platform/core/Culture.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/EventChannels.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemSlotPref.h"

namespace {

// Left out of the grid, though it may stand among the unlocked ids.
constexpr const char* defaultSkin = "default";

}  // namespace

void InventoryWindow::Describe(Type<InventoryWindow>& type) {
    type.Field("selectedCategory", &InventoryWindow::selectedCategory);
    type.Field("listItemTrans", &InventoryWindow::listItemTrans);
    type.Field("categoryPref", &InventoryWindow::categoryPref);
    type.Field("categories", &InventoryWindow::categories);
    type.Field("inventoryChangedChannel", &InventoryWindow::inventoryChangedChannel);
    type.Action("SelectCategory", &InventoryWindow::SelectCategory);
    type.Action("Refresh", &InventoryWindow::Refresh);
}
REGISTER_TYPE(InventoryWindow);

void InventoryWindow::OnStart() {
    for (const ItemCategory category : categories) {
        const Ref<SceneObject> tab = Spawn(categoryPref, categoryPref->Parent());
        tab->SetName(std::string(EnumName(category)));
        // The enum's name in title case is the key of the translation.
        const std::string name = Culture::TitleCase(Text::ToLower(EnumName(category)));
        tab->At("Text").GetComponent<Label>()->SetText(LanguageController::Translate(name));
        tab->GetComponent<Button>()->onClick.Subscribe(this, [this, category] { SelectCategory(category); });
        categoryInstances.push_back(tab);
    }
    // Hidden once the tabs are made, so that the template does not stand among them as one more.
    categoryPref->SetActive(false);
    if (!categories.empty()) SelectCategory(categories.front());
}

void InventoryWindow::OnEnable() {
    // Changes raised while the window was disabled were not heard, so the grid is rebuilt before
    // listening again.
    SelectCategory(selectedCategory);
    inventoryChangedChannel->onEventRaised.Subscribe(this, &InventoryWindow::Refresh);
}

void InventoryWindow::OnDisable() {
    inventoryChangedChannel->onEventRaised.Unsubscribe(this);
}

void InventoryWindow::SelectCategory(ItemCategory itemCategory) {
    selectedCategory = itemCategory;
    // A category without a tab gives the index past the end, and then every tab is faded.
    const auto chosen = std::ranges::find(categories, itemCategory) - categories.begin();
    for (int i = 0; i < std::ssize(categoryInstances); ++i) categoryInstances[i]->At("Fade").SetActive(i != chosen);

    std::vector<Entry> entries = EntriesOf(itemCategory);
    // Orders by the untranslated name, while the slot shows the translated one. Equal names keep
    // the order of the save. GetItem throws for an unknown id, so EntriesOf must have dropped
    // those.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        return Culture::Less(Inventory::GetItem(a.id)->itemData->itemName,
                             Inventory::GetItem(b.id)->itemData->itemName);
    });
    // Clears every child, whatever its name: nothing but slots should live under `listItemTrans`.
    for (const Ref<SceneObject>& child : listItemTrans->Children()) child->DestroyNow();
    for (const Entry& entry : entries) {
        // The save can keep entries of 0 for items that are used up.
        if (entry.quantity <= 0) continue;
        const Ref<ItemSlotPref> slot = Spawn(Inventory::instance->itemSlotPref, listItemTrans);
        slot->Self().SetName("Item Slot " + entry.id);
        // The last argument marks the slot as opened from the inventory, which lets the details
        // offer use and sale.
        Inventory::ShowItem(entry.id, entry.quantity, *slot, false, false, false, ItemSource::Other, true);
    }
}

std::vector<InventoryWindow::Entry> InventoryWindow::EntriesOf(ItemCategory category) const {
    const SaveDataSecure& save = *DataStorage::currentData;
    std::vector<Entry> entries;
    const auto addUnlocked = [&](const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            if (id != defaultSkin && Inventory::AllItems().Contains(id)) entries.push_back({id, 1});
        }
    };
    // Skins and weapons are lists of unlocked ids without quantities, so each counts as 1; the
    // other categories come from the counted items.
    if (category == ItemCategory::skin) {
        addUnlocked(save.unlockedSkins);
    } else if (category == ItemCategory::weapon) {
        addUnlocked(save.unlockedWeapons);
    } else {
        for (const auto& [id, quantity] : save.ownedItems) {
            const Ref<Item> item = Inventory::AllItems().ValueOr(id);
            if (!item) continue;
            // Seeds also appear under crops: a seed is listed for both categories.
            const bool seedsAmongCrops = category == ItemCategory::crop && item->itemCategory == ItemCategory::seed;
            if (item->itemCategory == category || seedsAmongCrops) entries.push_back({id, quantity});
        }
    }
    return entries;
}
