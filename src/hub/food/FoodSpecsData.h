#pragma once

#include <string>
#include <vector>

#include "platform/core/types/Type.h"

/// A row of "Food Specs Data", under the id of the food's item.
struct FoodSpecsData {
    static void Describe(Type<FoodSpecsData>& type);

    std::string id;
    /// Names of cooking tags; others are passed over.
    std::vector<std::string> tags;
    /// Stat text of what eating it gives.
    std::string buffs;
    /// In minutes.
    float buffDuration = 0;
    /// Stella a unit delivered.
    int deliveryReward = 0;
};
