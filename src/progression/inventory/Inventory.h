#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "progression/inventory/Item.h"
#include "progression/inventory/ItemQty.h"

class ItemEventChannelSO;
class ItemSlotPref;
class VoidEventChannelSO;

/// Quantities by item id, in the order of their first mention.
using ItemCounts = OrderedMap<std::string, int>;

/// The one owner of what the player holds: every gain, cost and unlock goes through `AddItem`. It never saves, and it
/// does not refuse a removal: callers check first.
class Inventory final : public Component {
public:
    static void Describe(Type<Inventory>& type);

    /// The catalogue, by id.
    static const OrderedMap<std::string, Ref<Item>>& AllItems();
    /// Every item asset, in the order of their paths.
    static const std::vector<Ref<Item>>& AllItemsArray();
    /// Throws for an id that the catalogue lacks.
    static Ref<Item> GetItem(const std::string& itemId);
    /// For an id that the catalogue lacks, tells the player to update the game and throws.
    static void CheckItemExistInGame(const std::string& itemId);

    /// Gives, or with a negative quantity takes. Returns what was really given: less at a period's limit, and
    /// something else for a duplicate. With `unlockOnly` it gives only what unlocks something new, and else nothing.
    static std::optional<ItemQty> AddItem(const std::string& itemId, int qty = 1, ItemSource source = ItemSource::Other,
                                          bool unlockOnly = false);
    static void ConsumeOrAddItems(const ItemCounts& items, bool add, ItemSource source = ItemSource::Other,
                                  bool unlockOnly = false);
    static void ConsumeOrAddItems(const std::vector<ItemQty>& items, bool add, ItemSource source = ItemSource::Other);

    /// 1 for an unlocked weapon or skin.
    static int GetItemQty(const Item& item);
    static int GetItemQty(const std::string& itemId) { return GetItemQty(*GetItem(itemId)); }
    static bool IsItemOwned(const std::string& itemId) { return GetItemQty(itemId) > 0; }
    /// Whether the save has an entry for the id, even one of 0.
    static bool CheckItemExistInData(const std::string& itemId);
    /// Whether the player owns all of it.
    static bool CheckInventoryItem(const ItemCounts& reqs);
    static bool CheckInventoryItem(const std::vector<ItemQty>& reqs) { return CheckInventoryItem(ToCounts(reqs)); }
    /// Drops the save's entries that hold 0.
    static void CleanSave();

    /// Adds each of `listToAdd` to the first entry of its item, or else appends it.
    static void ListItemQtyCombine(std::vector<ItemQty>& listBase, const std::vector<ItemQty>& listToAdd);
    /// Leaves each item once, at its first place, with its sum.
    static void ListItemQtySimplify(std::vector<ItemQty>& listItem);
    static ItemCounts ToCounts(const std::vector<ItemQty>& items);

    /// Reads "a,b;4": a quantity that is missing or no number counts 1.
    static std::vector<ItemQty> StringToListItemQty(std::string_view text);
    /// Reads exact entries, such as "gold;500".
    static std::vector<ItemQty> ParseItemsReqList(const std::vector<std::string>& reqs);
    /// Reads entries such as "a&b;1&3", and draws the item and the quantity. With `show` nothing is drawn: the first
    /// two alternatives each get the maximum.
    static ItemCounts ParseItemsReq(const std::vector<std::string>& reqs, bool show);
    /// A slot under `parent` for every choice of every entry, its quantity as written: "500", or "1-3" for a range.
    static void ParseAndShowItems(const std::vector<std::string>& itemStrings, SceneObject& parent);

    /// Fills a slot; pressing it opens the item's details. With `addItem` it also grants the item, and shows what
    /// a duplicate turned into over the slot, hidden. With `compareInventory` the quantity reads held/needed, and the
    /// result says whether what is held covers it. False for an id that the catalogue lacks.
    static bool ShowItem(const std::string& itemId, int quantity, ItemSlotPref& itemSlot, bool compareInventory = false,
                         bool hideQuantity = false, bool addItem = false, ItemSource itemSource = ItemSource::Other,
                         bool fromInventory = false);
    /// With the quantity held.
    static void ShowItem(const Item& thisItem, ItemSlotPref& itemSlot);
    static void ShowItem(const ItemQty& thisItem, ItemSlotPref& itemSlot);
    /// A new slot under `parent` for each entry above 0; true when what is held covers every one. Throws for an id
    /// that the catalogue lacks.
    static bool ShowItems(const ItemCounts& items, SceneObject& parent, bool clear = true,
                          bool compareInventory = false, bool hideQuantity = false);
    /// One unit of each.
    static bool ShowItems(const std::vector<std::string>& itemsString, SceneObject& parent, bool clear = true,
                          bool compareInventory = false, bool hideQuantity = false);
    static bool ShowItems(const std::vector<ItemQty>& itemQtys, SceneObject& parent, bool clear = true,
                          bool compareInventory = false, bool hideQuantity = false);
    /// Pops the container's children up one after another, `delay` seconds apart.
    static void ItemGetEffect(SceneObject& listDropItem, float delay);

    void ClearTemp();
    /// Runs the item's use, when it has one.
    static void UseItem(Ref<Item> item);

    static inline Ref<Inventory> instance;
    /// After every `AddItem` that `unlockOnly` did not skip.
    static inline Event<> onGetItem;

    /// What was gained since the last scene change; losses count below 0.
    ItemCounts tempItems;
    Ref<ItemEventChannelSO> itemUseChannel;
    /// Raised once at the end of a frame in which anything changed.
    Ref<VoidEventChannelSO> inventoryChangedChannel;
    /// The template of every item slot; its name begins with "Item Slot".
    Ref<ItemSlotPref> itemSlotPref;
    /// Marks what a duplicate turned into.
    Ref<SceneObject> compensateEffect;
    /// Plays on each slot that `ItemGetEffect` pops up.
    Ref<SceneObject> itemEffect;
    /// Bursts over an Epic or Legendary slot in the items-earned window, made at a unit's size.
    Ref<SceneObject> epicEffect;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    static void OnSheetUpdate();

    bool inventoryChanged = false;
};
