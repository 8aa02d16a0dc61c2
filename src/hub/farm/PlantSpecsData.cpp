/*
 * Ties the sheet to its row type and names the columns that PlantSpecs::RefreshData reads back by
 * seed id.
 */
#include "hub/farm/PlantSpecsData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, "Plant Specs Data", PlantSpecsData);

void PlantSpecsData::Describe(Type<PlantSpecsData>& type) {
    type.Field("id", &PlantSpecsData::id);
    type.Field("qty", &PlantSpecsData::qty);
    type.Field("productionTime", &PlantSpecsData::productionTime);
    type.Field("deliveryReward", &PlantSpecsData::deliveryReward);
    type.Field("cost", &PlantSpecsData::cost);
}
