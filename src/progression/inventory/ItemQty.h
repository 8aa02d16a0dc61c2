#pragma once

#include <string>
#include <string_view>

#include "platform/core/types/Type.h"

class Item;

/// An item and a quantity: the unit of every reward and cost. Granting a negative quantity removes.
struct ItemQty {
    static void Describe(Type<ItemQty>& type);

    ItemQty() = default;
    ItemQty(Ref<Item> item, int qty) : item(std::move(item)), qty(qty) {}
    /// Throws for an id that the catalogue lacks.
    ItemQty(const std::string& itemId, int qty);

    /// Whether the text occurs in the item's asset name or id, in any letter case.
    bool IsMatch(std::string_view searchString) const;
    bool operator==(const ItemQty&) const = default;

    Ref<Item> item;
    int qty = 1;
};
