/*
 * Describes the item and quantity pair, builds it from an id through the inventory's lookup, and
 * matches it against search text.
 */
#include "progression/inventory/ItemQty.h"

#include "progression/inventory/Inventory.h"

void ItemQty::Describe(Type<ItemQty>& type) {
    type.Field("item", &ItemQty::item);
    type.Field("qty", &ItemQty::qty);
}

ItemQty::ItemQty(const std::string& itemId, int qty) : ItemQty(Inventory::GetItem(itemId), qty) {}

// Both sides are lowered first; item must be set.
bool ItemQty::IsMatch(std::string_view searchString) const {
    const std::string wanted = Text::ToLower(searchString);
    return Text::Contains(Text::ToLower(item->Name()), wanted) || Text::Contains(Text::ToLower(item->Id()), wanted);
}
