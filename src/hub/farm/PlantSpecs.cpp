/*
 * Describes a seed's specs and fills their numbers from the data sheet, while the sprites and the
 * crop come from the described fields alone.
 */
#include "hub/farm/PlantSpecs.h"

#include "data/tables/SHVAsset.h"
#include "hub/farm/PlantSpecsData.h"
#include "platform/render/Sprite.h"

void PlantSpecs::Describe(Type<PlantSpecs>& type) {
    type.Base<ProductMaterial>();
    type.Field("growSprites", &PlantSpecs::growSprites);
    type.Field("qty", &PlantSpecs::qty);
    type.Field("deliveryReward", &PlantSpecs::deliveryReward);
    type.Field("cost", &PlantSpecs::cost);
}
REGISTER_TYPE(PlantSpecs);

// Without a row for the id, the values held so far stay as they are.
void PlantSpecs::RefreshData(const std::string& id) {
    const auto row = SHVAsset::Main().GetFromSheet<PlantSpecsData>(id);
    if (!row) return;
    productionTime = row->productionTime;
    qty = row->qty;
    deliveryReward = row->deliveryReward;
    cost = row->cost;
}
