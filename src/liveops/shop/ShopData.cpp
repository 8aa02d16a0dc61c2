/*
 * Registers the "Shop Data" sheet and maps its columns to the fields of a row.
 */
#include "liveops/shop/ShopData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, "Shop Data", ShopData);

void ShopData::Describe(Type<ShopData>& type) {
    type.Field("id", &ShopData::id);
    type.Field("itemId", &ShopData::itemId);
    type.Field("qty", &ShopData::qty);
    type.Field("limit", &ShopData::limit);
    type.Field("price", &ShopData::price);
    type.Field("category", &ShopData::category);
    type.Field("probability", &ShopData::probability);
    // Adds the time window's columns to the same row, for ShopSystem::OnSale to check.
    ExpireBase::AddColumns(type, &ShopData::expireBase);
}
