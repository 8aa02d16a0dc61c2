/*
 * Ties the row type to its sheet in the main table and binds its columns by name, for
 * FoodSpecs::RefreshData to read.
 */
#include "hub/food/FoodSpecsData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, "Food Specs Data", FoodSpecsData);

void FoodSpecsData::Describe(Type<FoodSpecsData>& type) {
    type.Field("id", &FoodSpecsData::id);
    type.Field("tags", &FoodSpecsData::tags);
    type.Field("buffs", &FoodSpecsData::buffs);
    type.Field("buffDuration", &FoodSpecsData::buffDuration);
    type.Field("deliveryReward", &FoodSpecsData::deliveryReward);
}
