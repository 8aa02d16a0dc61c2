/*
 * Gives each item its id and joins it to its table row, which RefreshData finds by that id.
 */
#include "progression/inventory/Item.h"

#include "data/tables/SHVAsset.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"

REGISTER_TYPE(Item);

void Item::Describe(Type<Item>& type) {
    type.Field("itemData", &Item::itemData);
    type.Field("itemCategory", &Item::itemCategory);
    type.Field("background", &Item::background);
    type.Field("icon", &Item::icon);
    type.Field("iconRef", &Item::iconRef);
    type.Field("itemSpecs", &Item::itemSpecs);
    type.Field("bindPath", &Item::bindPath);
    type.Field("pref", &Item::pref);
    type.Field("itemUse", &Item::itemUse);
}

void Item::OnLoaded() {
    if (itemData->id.empty()) itemData->id = Name();
}

void Item::RefreshData() {
    if (const auto row = SHVAsset::Main().GetFromSheet<ItemData>(Id())) {
        // The row is shared, not copied, so the change to `maxQty` below alters the table's row
        // too.
        itemData = row;
        if (row->maxQty == 0) row->maxQty = 1;
    }
    if (itemSpecs) itemSpecs->RefreshData(Id());
    // Comes after the swap, so the link is set on the row now in use.
    itemData->item = this;
}
