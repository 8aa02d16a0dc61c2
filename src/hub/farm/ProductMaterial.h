#pragma once

#include "platform/core/Ref.h"
#include "progression/inventory/ItemSpecs.h"

class Item;

/// Specs of an item that turns into another after a time, such as a seed into its crop.
class ProductMaterial : public ItemSpecs {
public:
    static void Describe(Type<ProductMaterial>& type);

    /// Seconds.
    float productionTime = 0;
    Ref<Item> productResult;
};
