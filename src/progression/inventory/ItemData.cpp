/*
 * Binds the columns of the sheet to the fields of a row, and picks the description that the player
 * reads.
 */
#include "progression/inventory/ItemData.h"

#include "data/tables/SHVSheetDesc.h"
#include "progression/inventory/Item.h"

REGISTER_SHEET(main, "Item Data", ItemData);

void ItemData::Describe(Type<ItemData>& type) {
    type.Field("id", &ItemData::id);
    type.Field("maxQty", &ItemData::maxQty);
    type.Field("itemName", &ItemData::itemName);
    Descriptions::AddColumns(type, &ItemData::descriptions);
    type.Field("rarity", &ItemData::rarity);
    type.Field("dropRate", &ItemData::dropRate);
    ExpireBase::AddColumns(type, &ItemData::expireBase);
    type.Field("reset", &ItemData::reset);
    type.Field("limitType", &ItemData::limitType);
    type.Field("limit", &ItemData::limit);
    type.Field("limitSource", &ItemData::limitSource);
    type.Field("sellPrice", &ItemData::sellPrice);
}

std::string ItemData::Description() const {
    const std::string& written = descriptions.Current();
    // A written text wins. The item's use is asked only once `item` is set; before that, or
    // without a use, the result can be empty.
    return written.empty() && item && item->itemUse ? item->itemUse->GetDefaultDescription(*item) : written;
}
