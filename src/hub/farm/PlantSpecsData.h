#pragma once

#include <string>

#include "platform/core/types/Type.h"

/// A row of "Plant Specs Data", under the id of the seed's item.
struct PlantSpecsData {
    static void Describe(Type<PlantSpecsData>& type);

    std::string id;
    /// Crops a harvest.
    int qty = 0;
    /// Seconds from planting to harvest.
    float productionTime = 0;
    /// Stella a unit delivered.
    int deliveryReward = 0;
    /// Stella a seed.
    int cost = 0;
};
