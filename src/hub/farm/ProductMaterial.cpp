/*
 * Describes the time and the result of production, which PlantSpecs takes over as its base.
 */
#include "hub/farm/ProductMaterial.h"

#include "progression/inventory/Item.h"

void ProductMaterial::Describe(Type<ProductMaterial>& type) {
    type.Field("productionTime", &ProductMaterial::productionTime);
    type.Field("productResult", &ProductMaterial::productResult);
}
