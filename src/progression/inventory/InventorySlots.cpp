/*
 * Turns item ids and quantities into filled slots on the screen. The ShowItems overloads reduce
 * their input to one map of counts; ShowEntries then spawns a slot for each entry above 0 and has
 * ShowItem fill it with frame, name, picture, quantity and button. With `addItem`, ShowItem also
 * changes the save through AddItem, so such a call must run once per grant. `Inventory::instance`
 * and `DataStorage::currentData` must be set before slots are made. ItemGetEffect works on
 * children that are already in the container, so it comes last.
 */
#include "app/language/LanguageController.h"
#include "app/ui/Transition.h"
#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "progression/cards/CardStatus.h"
#include "progression/cards/CardSystem.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemDetails.h"
#include "progression/inventory/ItemSlotPref.h"

// The slots through which every screen shows items.

namespace {

/// What is held beside what is needed, short enough for a slot: a purse of 94,773 gold reads 94K.
std::string HeldText(int held) {
    // Integer division rounds down: 9,999 is still written out, 10,000 gives 10K, 999,999 gives
    // 999K and 1,000,000 gives 1M.
    constexpr int thousand = 1000;
    if (held < 10 * thousand) return LanguageController::Number(held);
    if (held < thousand * thousand) return fmt::format("{}K", held / thousand);
    return fmt::format("{}M", held / (thousand * thousand));
}

// ShowEntries finds the slots to clear by this prefix, so a slot that is renamed must keep it or
// it outlives the next clearing.
constexpr std::string_view slotPrefix = "Item Slot";
constexpr const char* shortColor = "FF0000";
constexpr const char* coveredColor = "FFFFFF";

Ref<Sprite> WeaponSprite(const std::string& weaponId) {
    const Ref<Weapon> weapon = DataStorage::allWeaponsDict.ValueOr(weaponId);
    return weapon ? weapon->Icon() : nullptr;
}

// An icon wins over the weapon's own sprite. With no icon, an item that is not a weapon leaves the
// slot's pictures as the template has them.
void ShowPicture(const Item& item, ItemSlotPref& slot) {
    Ref<Sprite> icon = item.icon;
    if (item.itemCategory == ItemCategory::card) {
        // A card's picture comes from its CardStatus when it has one; otherwise the item's icon
        // stays.
        if (const Ref<CardStatus> card = CardSystem::Instance().allCardStatus.ValueOr(item.Id()))
            icon = card->GetIconSprite();
    }
    if (icon) {
        const Ref<Image>& target = item.itemCategory == ItemCategory::background ? slot.iconBackground : slot.iconImage;
        if (target) {
            target->SetSprite(icon);
            target->Self().SetActive(true);
        }
        if (slot.iconWeaponImage) slot.iconWeaponImage->Self().SetActive(false);
    } else if (item.itemCategory == ItemCategory::weapon) {
        // The two images exclude each other, so a slot that is filled again does not show the
        // former item's picture beside the new one.
        if (slot.iconImage) slot.iconImage->Self().SetActive(false);
        if (slot.iconWeaponImage) {
            slot.iconWeaponImage->SetSprite(WeaponSprite(item.Id()));
            slot.iconWeaponImage->Self().SetActive(true);
        }
    }
}

/// Lays a hidden slot of what a duplicate turned into over the slot that shows the duplicate.
void AddCompensation(ItemSlotPref& slot, const ItemQty& instead) {
    const Ref<ItemSlotPref> overlay = Spawn(Inventory::instance->itemSlotPref, &slot.Self());
    if (const Ref<RectTransform> frame = overlay->GetComponent<RectTransform>()) {
        // Anchors from corner to corner with no margin stretch the overlay over the whole slot,
        // whatever its size.
        frame->SetAnchors({Vec2(0), Vec2(1)});
        frame->SetMargin({});
        frame->SetAnchoredPosition(Vec2(0));
    }
    // Leaves `addItem` at false: AddItem has already given the substitute, and here it is only
    // drawn.
    Inventory::ShowItem(instead.item->Id(), instead.qty, *overlay);
    overlay->Self().SetActive(false);
    overlay->Self().SetName("Compensate");
    if (Inventory::instance->compensateEffect) Spawn(Inventory::instance->compensateEffect, &overlay->Self());
}

bool ShowEntries(const ItemCounts& items, SceneObject& parent, bool clear, bool compareInventory, bool hideQuantity) {
    if (clear) {
        // Other children of the container, such as a heading, are left in place.
        for (const Ref<SceneObject>& child : parent.Children()) {
            if (child->Name().starts_with(slotPrefix)) child->DestroyNow();
        }
    }
    // Compares addresses, not contents: only the save's own map counts, and a copy of it does not.
    // The overloads that build a map of their own never match, so they do show characters.
    const bool fromSave = &items == &DataStorage::currentData->ownedItems;
    bool covered = true;
    for (const auto& [id, quantity] : items) {
        // Skipped entries do not count against the result either, so an empty list is covered.
        if (quantity <= 0) continue;
        if (fromSave) {
            const Ref<Item> item = Inventory::AllItems().ValueOr(id);
            if (!item) {
                Log::Error("Item not found in all items {}", id);
            } else if (item->itemCategory == ItemCategory::character) {
                continue;
            }
        }
        // Throws for an unknown id, which ends the loop: slots made before it stay, and later
        // entries get none.
        Inventory::CheckItemExistInGame(id);
        const Ref<ItemSlotPref> slot = Spawn(Inventory::instance->itemSlotPref, &parent);
        // `&=` always evaluates its right side, so the slots after the first shortfall are still
        // filled.
        covered &= Inventory::ShowItem(id, quantity, *slot, compareInventory, hideQuantity);
    }
    return covered;
}

}  // namespace

bool Inventory::ShowItem(const std::string& itemId, int quantity, ItemSlotPref& itemSlot, bool compareInventory,
                         bool hideQuantity, bool addItem, ItemSource itemSource, bool fromInventory) {
    const Ref<Item> item = AllItems().ValueOr(itemId);
    if (!item) {
        Log::Error("Item not found in all items {}", itemId);
        return false;
    }
    // The rarity's number is the index of its frame, so `rarities` must stand in the order of the
    // enum. Empty places in the list are allowed.
    const int rarity = static_cast<int>(item->itemData->rarity);
    for (int i = 0; i < std::ssize(itemSlot.rarities); ++i) {
        if (itemSlot.rarities[i]) itemSlot.rarities[i]->SetActive(i == rarity);
    }
    if (itemSlot.nameText) itemSlot.nameText->SetText(LanguageController::Translate(item->itemData->itemName));
    ShowPicture(*item, itemSlot);

    int shown = quantity;
    itemSlot.uniqueId.clear();
    if (addItem) {
        // Read before AddItem runs, so the slot keeps the value from before the grant.
        itemSlot.uniqueId = DataStorage::currentData->uniqueItemId;
        const std::optional<ItemQty> given = AddItem(itemId, quantity, itemSource, false);
        // When AddItem gives nothing back, the slot keeps the quantity asked for. When a limit
        // cuts 10 to 3, it reads 3.
        if (given) {
            shown = given->qty;
            if (given->item != item) AddCompensation(itemSlot, *given);
        }
    }

    std::string quantityText = LanguageController::Number(shown);
    bool covered = true;
    if (compareInventory) {
        // Read after the grant above, so units just added count as held.
        const int held = GetItemQty(*item);
        // Compares the full numbers, not the shortened text: 10,400 held against 10,900 needed
        // reads 10K in red.
        covered = held >= shown;
        quantityText =
            fmt::format("<color=#{}>{}</color>/{}", covered ? coveredColor : shortColor, HeldText(held), quantityText);
    }
    // An item that can be held only once gets no number; its label keeps the text it had.
    if (!hideQuantity && item->itemData->maxQty > 1 && itemSlot.qty) itemSlot.qty->SetText(quantityText);

    if (itemSlot.button) {
        // Without this, a slot filled twice would open the details of both items on one press.
        itemSlot.button->onClick.ClearAll();
        // The id is copied, but the slot is held by reference and its `uniqueId` is read at the
        // press.
        itemSlot.button->onClick.Subscribe(&itemSlot, [&itemSlot, itemId, fromInventory] {
            ItemDetails::ShowItemDetails(itemId, fromInventory, itemSlot.uniqueId);
        });
    }
    return covered;
}

void Inventory::ShowItem(const Item& thisItem, ItemSlotPref& itemSlot) {
    ShowItem(thisItem.Id(), DataStorage::currentData->ownedItems.ValueOr(thisItem.Id()), itemSlot);
}

void Inventory::ShowItem(const ItemQty& thisItem, ItemSlotPref& itemSlot) {
    ShowItem(thisItem.item->Id(), thisItem.qty, itemSlot);
}

bool Inventory::ShowItems(const ItemCounts& items, SceneObject& parent, bool clear, bool compareInventory,
                          bool hideQuantity) {
    return ShowEntries(items, parent, clear, compareInventory, hideQuantity);
}

bool Inventory::ShowItems(const std::vector<std::string>& itemsString, SceneObject& parent, bool clear,
                          bool compareInventory, bool hideQuantity) {
    ItemCounts items;
    for (const std::string& id : itemsString) items.Add(id, 1);
    return ShowEntries(items, parent, clear, compareInventory, hideQuantity);
}

bool Inventory::ShowItems(const std::vector<ItemQty>& itemQtys, SceneObject& parent, bool clear, bool compareInventory,
                          bool hideQuantity) {
    ItemCounts items;
    for (const ItemQty& entry : itemQtys) items.Add(entry.item->Id(), entry.qty);
    return ShowEntries(items, parent, clear, compareInventory, hideQuantity);
}

void Inventory::ItemGetEffect(SceneObject& listDropItem, float delay) {
    // A list of its own, so the effects spawned below do not change what the loop walks over.
    const std::vector<Ref<SceneObject>> children = listDropItem.Children();
    for (int i = 0; i < std::ssize(children); ++i) {
        SceneObject& child = *children[i];
        child.SetActive(false);
        // Gives a growing entrance only to children without a Transition; one that has its own
        // keeps it.
        if (!child.GetComponent<Transition>()) child.AddComponent<Transition>()->SetFromScale(Vec3(0));
        if (instance->itemEffect) Spawn(instance->itemEffect, children[i]);
        // Child `i` waits `i * delay`: with 0.2 the first has no wait and the third waits 0.4
        // seconds. The container may be cleared meanwhile, hence the check before the child is
        // shown.
        instance->Delay(static_cast<float>(i) * delay, [child = children[i]] {
            if (child) child->SetActive(true);
        });
    }
}
