/*
 * Registers the "Gold Price Data" sheet and names the columns that fill its rows.
 */
#include "liveops/shop/GoldPriceData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, "Gold Price Data", GoldPriceData);

void GoldPriceData::Describe(Type<GoldPriceData>& type) {
    type.Field("gold", &GoldPriceData::gold);
    type.Field("priceMuffin", &GoldPriceData::priceMuffin);
    type.Field("muffin", &GoldPriceData::muffin);
}
