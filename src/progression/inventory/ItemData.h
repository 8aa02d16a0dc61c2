#pragma once

#include <string>

#include "data/tables/Descriptions.h"
#include "data/time/ExpireBase.h"
#include "data/time/RecycleTime.h"
#include "platform/core/types/Type.h"
#include "progression/inventory/ItemKinds.h"

class Item;

/// A row of "Item Data": the name and the balance of one item.
struct ItemData {
    static void Describe(Type<ItemData>& type);

    /// In the player's language, else in English, else what the item's use says of it.
    std::string Description() const;

    std::string id;
    int maxQty = 999;
    std::string itemName;
    Descriptions descriptions;
    Rarity rarity = Rarity::Common;
    /// Its chance in a stage that lists it among its drops.
    float dropRate = 0;
    /// Outside it, owned units are cleared at a table update.
    ExpireBase expireBase;
    /// The period at whose end owned units are cleared.
    RecycleTime reset = RecycleTime::none;
    RecycleTime limitType = RecycleTime::none;
    /// The most units that `limitSource` gives in a `limitType` period; 0 is unlimited.
    int limit = 0;
    ItemSource limitSource = ItemSource::Other;
    /// What one unit sells for, as a list in one text; empty when it cannot be sold.
    std::string sellPrice;
    /// Set when the item adopts this row.
    Ref<Item> item;
};
