/*
 * Loads the item assets once into a catalogue and turns gains and spendings into changes of the
 * save. AddItem is the common way in: it checks the id, cuts the gain to a limit, and either
 * stores the item or gives a compensation for a duplicate. Gold, muffins, skins and weapons have
 * their own places in the save, so Store and GetItemQty must agree on where each kind is kept.
 * Changes only set a flag, which OnLateUpdate turns into an event. The parsers turn reward texts
 * into the lists and counts that this path takes. The static methods need the instance from
 * OnCreate and a loaded save.
 */
#include "progression/inventory/Inventory.h"

#include "app/language/LanguageController.h"
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "data/utility/GlobalRandom.h"
#include "platform/assets/Assets.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Label.h"
#include "progression/cards/CardSystem.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/EventChannels.h"
#include "progression/inventory/ItemSlotPref.h"
#include "progression/inventory/RewardEntry.h"

REGISTER_TYPE(Inventory);

namespace {

constexpr const char* goldId = "gold";
constexpr const char* muffinId = "muffin";
constexpr const char* stellaId = "stella";
constexpr int startingStella = 100;
constexpr int materialPerDuplicateHero = 25;
constexpr int goldPerRarity = 1000;

struct Catalogue {
    std::vector<Ref<Item>> assets;
    OrderedMap<std::string, Ref<Item>> byId;
};

// Loads on first use. The optional is filled before the refresh loop, so an item whose RefreshData
// asks for the catalogue gets the finished one, with every id in place, instead of entering the
// loading again.
const Catalogue& GetCatalogue() {
    static std::optional<Catalogue> catalogue;
    if (!catalogue) {
        catalogue = Catalogue{Resources::LoadAll<Item>("Items"), {}};
        for (const Ref<Item>& item : catalogue->assets) catalogue->byId.Add(item->Id(), item);
        for (const Ref<Item>& item : catalogue->assets) item->RefreshData();
    }
    return *catalogue;
}

// Adding as double avoids the overflow of int, which is undefined: 2147483647 + 1 reaches
// TruncateToInt as 2147483648.
int Sum(int a, int b) {
    return TruncateToInt(static_cast<double>(a) + b);
}

// Starter characters count as owned even when the save holds none of them.
bool IsOwned(const Item& item) {
    return Inventory::GetItemQty(item) > 0 ||
           (item.itemCategory == ItemCategory::character && CharacterSelect::IsStarter(item.Id()));
}

/// Whether giving the item would only restore something that a player keeps for good.
bool IsMissingUnlock(const Item& item) {
    if (IsOwned(item) || item.itemData->limit > 1) return false;
    switch (item.itemCategory) {
        case ItemCategory::weapon:
        case ItemCategory::skin:
        case ItemCategory::character: return true;
        case ItemCategory::accessories:
        // Accessories and backgrounds count as kept for good only when they have no sell price.
        case ItemCategory::background: return item.itemData->sellPrice.empty();
        default: return false;
    }
}

/// Cuts a gain to what is left of the period's limit, and counts it.
int CountTowardsLimit(const ItemData& row, int qty, ItemSource source) {
    // Spendings, other sources and rows without a limit pass unchanged. With a limit of 10 and 8
    // already gained, a gain of 5 becomes 2 and the tally 10. If the limit has since dropped below
    // the tally, the clamp gives 0 and not a negative gain.
    if (qty <= 0 || source != row.limitSource || row.limit < 1) return qty;
    int& gained = DataStorage::currentData->limitedItemCount[row.id];
    qty = std::clamp(row.limit - gained, 0, qty);
    gained += qty;
    return qty;
}

/// What the player gets instead of something that can be owned only once.
std::optional<ItemQty> Compensation(const Item& item, int qty) {
    // Has to be asked before the item is stored, or a first copy would look like a duplicate. A
    // weapon of rarity 2 gives quivlet_t3; a background of rarity 0 with a qty of 2 gives 2 * 1000
    // * 1 = 2000 gold.
    if (!IsOwned(item)) return std::nullopt;
    const int rarity = static_cast<int>(item.itemData->rarity);
    switch (item.itemCategory) {
        case ItemCategory::weapon: return ItemQty(fmt::format("quivlet_t{}", rarity + 1), qty);
        case ItemCategory::skin: return ItemQty("skin_ticket", qty);
        case ItemCategory::character: {
            // The character table is keyed with a capital first letter, so the id "abc" is looked
            // up as "Abc".
            const std::string name = Text::ToUpper(item.Id().substr(0, 1)) + item.Id().substr(1);
            return ItemQty(DataStorage::instance->allCharacters.At(name)->upgradeMaterial, materialPerDuplicateHero);
        }
        case ItemCategory::accessories:
        case ItemCategory::background:
            // Taking one away is no duplicate; without compensation the negative qty reaches Store
            // and lowers the count.
            if (qty <= 0) return std::nullopt;
            return ItemQty(goldId, qty * goldPerRarity * std::max(1, rarity));
        default: return std::nullopt;
    }
}

// Gold and muffins are told by id before the category is looked at. Weapons and skins are appended
// without a search, since AddItem comes here only for those not yet owned. Other items are capped:
// 95 held plus 10 with a maxQty of 99 leaves 99.
void Store(const Item& item, int qty) {
    SaveDataSecure& save = *DataStorage::currentData;
    const std::string& id = item.Id();
    if (id == goldId) {
        DataStorage::AddGold(qty);
    } else if (id == muffinId) {
        save.muffin = Sum(save.muffin, qty);
    } else if (item.itemCategory == ItemCategory::weapon) {
        save.unlockedWeapons.push_back(id);
    } else if (item.itemCategory == ItemCategory::skin) {
        save.unlockedSkins.push_back(id);
    } else if (item.itemCategory == ItemCategory::card) {
        for (int i = 0; i < qty; ++i) CardSystem::AddCard(id);
    } else {
        save.ownedItems[id] = std::min(Sum(save.ownedItems[id], qty), item.itemData->maxQty);
    }
}

int DrawQuantity(const RewardEntry& entry, const std::string& text) {
    if (!entry.maximum) return entry.quantity;
    if (*entry.maximum < entry.quantity) throw BadValue(text, "a range from the least to the most");
    // The upper bound lies one past the maximum so that the maximum can be drawn: 3 to 5 asks for
    // Range(3, 6).
    return GlobalRandom::Generator().Range(entry.quantity, Sum(*entry.maximum, 1));
}

}  // namespace

void Inventory::Describe(Type<Inventory>& type) {
    type.Field("itemUseChannel", &Inventory::itemUseChannel);
    type.Field("inventoryChangedChannel", &Inventory::inventoryChangedChannel);
    type.Field("itemSlotPref", &Inventory::itemSlotPref);
    type.Field("compensateEffect", &Inventory::compensateEffect);
    type.Field("itemEffect", &Inventory::itemEffect);
    type.Field("epicEffect", &Inventory::epicEffect);
}

void Inventory::OnCreate() {
    instance = this;
    itemUseChannel->onEventRaised.Subscribe(this, &Inventory::UseItem);
    DataStorage::onSheetUpdate.Subscribe(this, &Inventory::OnSheetUpdate);
    Scenes::onUnloaded.Subscribe(this, &Inventory::ClearTemp);
}

void Inventory::OnLateUpdate() {
    // However many items changed in a frame, the channel is raised once. The flag is cleared
    // before the event, so a change made by a listener is announced in the next frame.
    if (std::exchange(inventoryChanged, false)) inventoryChangedChannel->RaiseEvent();
}

void Inventory::OnSheetUpdate() {
    for (const Ref<Item>& item : AllItemsArray()) item->RefreshData();
    // A card's rarity is that of "Beastmark Status", which the rows of "Item Data" have just written over.
    CardSystem::CardStatusDataUpdate();
    // The tables may arrive before a save is loaded; the items are refreshed all the same.
    if (!DataStorage::currentData) return;
    if (!CheckItemExistInData(stellaId)) AddItem(stellaId, startingStella);
    CleanSave();
    // Expired items drop to 0 and the others are cut to a maxQty that the new tables may have
    // lowered. Ids that the catalogue does not know keep their count.
    for (auto& [id, count] : DataStorage::currentData->ownedItems) {
        if (const Ref<Item> item = AllItems().ValueOr(id))
            count = std::min(item->itemData->expireBase.Check() ? count : 0, item->itemData->maxQty);
    }
}

const OrderedMap<std::string, Ref<Item>>& Inventory::AllItems() {
    return GetCatalogue().byId;
}

const std::vector<Ref<Item>>& Inventory::AllItemsArray() {
    return GetCatalogue().assets;
}

Ref<Item> Inventory::GetItem(const std::string& itemId) {
    if (const Ref<Item>* item = AllItems().Find(itemId)) return *item;
    throw std::invalid_argument(itemId + " not found");
}

void Inventory::CheckItemExistInGame(const std::string& itemId) {
    if (AllItems().Contains(itemId)) return;
    PopUp::Message(LanguageController::Format("item: {0}\nNot found! Please update the game or contact report bug if "
                                              "you are using the latest version",
                                              itemId),
                   UIFunctions::QuitGame);
    // This lookup is known to fail and is made for its exception, which stops the caller from
    // going on with an unknown item while the message is up.
    GetItem(itemId);
}

std::optional<ItemQty> Inventory::AddItem(const std::string& itemId, int qty, ItemSource source, bool unlockOnly) {
    CheckItemExistInGame(itemId);
    const Ref<Item> item = GetItem(itemId);
    // From here CheckItemExistInData finds the id, even for kinds whose count is kept elsewhere,
    // until CleanSave drops entries of zero.
    DataStorage::currentData->ownedItems.Add(itemId, 0);
    qty = CountTowardsLimit(*item->itemData, qty, source);
    if (unlockOnly && !IsMissingUnlock(*item)) return std::nullopt;

    const std::optional<ItemQty> instead = Compensation(*item, qty);
    if (instead) {
        // The compensation takes the whole path itself, so it gets its own entry in tempItems and
        // raises onGetItem too.
        AddItem(instead->item->Id(), instead->qty);
    } else {
        Store(*item, qty);
    }
    instance->inventoryChanged = true;
    // Recorded under the id that was asked for, also when something else was given instead.
    instance->tempItems[itemId] = Sum(instance->tempItems[itemId], qty);
    onGetItem.Raise();
    // The caller learns what the player really got: the compensation, or the item with its qty
    // after the limit.
    return instead.value_or(ItemQty(item, qty));
}

void Inventory::ConsumeOrAddItems(const ItemCounts& items, bool add, ItemSource source, bool unlockOnly) {
    for (const auto& [id, qty] : items) {
        CheckItemExistInGame(id);
        AddItem(id, add ? qty : -qty, source, unlockOnly);
    }
}

void Inventory::ConsumeOrAddItems(const std::vector<ItemQty>& items, bool add, ItemSource source) {
    // Repeated items are merged first, so each id goes through AddItem once.
    ConsumeOrAddItems(ToCounts(items), add, source);
}

// Reads each kind from the place where Store puts it. Skins and weapons give 0 or 1, so a
// requirement of 2 of one skin cannot be met.
int Inventory::GetItemQty(const Item& item) {
    const SaveDataSecure& save = *DataStorage::currentData;
    if (item.Id() == muffinId) return save.muffin;
    if (item.Id() == goldId) return save.gold;
    if (item.itemCategory == ItemCategory::skin) return Lists::Contains(save.unlockedSkins, item.Id());
    if (item.itemCategory == ItemCategory::weapon) return Lists::Contains(save.unlockedWeapons, item.Id());
    return save.ownedItems.ValueOr(item.Id());
}

bool Inventory::CheckItemExistInData(const std::string& itemId) {
    return DataStorage::currentData->ownedItems.Contains(itemId);
}

bool Inventory::CheckInventoryItem(const ItemCounts& reqs) {
    return std::ranges::all_of(reqs, [](const auto& req) { return GetItemQty(req.first) >= req.second; });
}

void Inventory::CleanSave() {
    DataStorage::currentData->ownedItems.EraseIf([](const std::string&, int count) { return count == 0; });
}

// Adds to an entry of the same item or appends a new one, keeping the order: gold 5 joined with
// gold 3 and muffin 1 becomes gold 8, muffin 1.
void Inventory::ListItemQtyCombine(std::vector<ItemQty>& listBase, const std::vector<ItemQty>& listToAdd) {
    for (const ItemQty& entry : listToAdd) {
        const auto same = std::ranges::find(listBase, entry.item, &ItemQty::item);
        if (same == listBase.end()) {
            listBase.push_back(entry);
        } else {
            same->qty += entry.qty;
        }
    }
}

void Inventory::ListItemQtySimplify(std::vector<ItemQty>& listItem) {
    // The exchange empties the list and hands over its old entries, so they are merged back one by
    // one into an empty list.
    ListItemQtyCombine(listItem, std::exchange(listItem, {}));
}

ItemCounts Inventory::ToCounts(const std::vector<ItemQty>& items) {
    ItemCounts counts;
    for (const ItemQty& entry : items) counts[entry.item->Id()] += entry.qty;
    return counts;
}

// Reads "gold;500,muffin" as 500 gold and 1 muffin. A missing or unreadable number counts as 1.
std::vector<ItemQty> Inventory::StringToListItemQty(std::string_view text) {
    std::vector<ItemQty> items;
    for (const std::string& entry : Text::Split(text, ',')) {
        const std::vector<std::string> halves = Text::Split(entry, ';');
        items.emplace_back(halves[0], halves.size() > 1 ? Numbers::ParseInt(halves[1]).value_or(1) : 1);
    }
    return items;
}

std::vector<ItemQty> Inventory::ParseItemsReqList(const std::vector<std::string>& reqs) {
    std::vector<ItemQty> items;
    for (const std::string& text : reqs) {
        const RewardEntry entry = RewardEntry::Parse(text);
        // A list of exact items has no room for a choice or a range, so such an entry throws
        // instead of being drawn.
        if (entry.ids.size() > 1 || entry.maximum) throw BadValue(text, "an exact reward such as gold;500");
        items.emplace_back(entry.ids[0], entry.quantity);
    }
    return items;
}

// With show nothing is drawn: the first two alternatives are each counted at their most. Without
// it one alternative and one quantity are drawn, so two calls may differ. For a choice of two
// items with 1 to 3 each, show counts 3 of both, while the draw gives 1 to 3 of one.
ItemCounts Inventory::ParseItemsReq(const std::vector<std::string>& reqs, bool show) {
    ItemCounts counts;
    for (const std::string& text : reqs) {
        const RewardEntry entry = RewardEntry::Parse(text);
        const bool hasChoice = entry.ids.size() > 1;
        // Entries of the same item add up to at most the largest count.
        if (show) {
            counts[entry.ids[0]] = Sum(counts[entry.ids[0]], entry.Most());
            if (hasChoice) counts[entry.ids[1]] = Sum(counts[entry.ids[1]], entry.Most());
        } else {
            const std::string& id = hasChoice ? GlobalRandom::Generator().Pick(entry.ids) : entry.ids[0];
            counts[id] = Sum(counts[id], DrawQuantity(entry, text));
        }
    }
    return counts;
}

void Inventory::ParseAndShowItems(const std::vector<std::string>& itemStrings, SceneObject& parent) {
    // A malformed entry fails before anything is shown.
    ParseItemsReq(itemStrings, true);
    for (const std::string& text : itemStrings) {
        const RewardEntry entry = RewardEntry::Parse(text);
        for (const std::string& id : entry.ids) {
            const Ref<ItemSlotPref> slot = Spawn(instance->itemSlotPref, &parent);
            ShowItem(id, 0, *slot);
            // The entry's own text replaces the number that ShowItem was given, as a range cannot
            // be passed as one number.
            if (slot->qty) slot->qty->SetText(entry.QuantityText());
        }
    }
}

void Inventory::ClearTemp() {
    // The counts go back to zero while the ids stay in the map.
    for (auto& [id, count] : tempItems) count = 0;
}

void Inventory::UseItem(Ref<Item> item) {
    // Items without a use of their own are ignored.
    if (item->itemUse) item->itemUse->Use(*item);
}
