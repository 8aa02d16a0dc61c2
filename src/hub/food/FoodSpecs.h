#pragma once

#include <vector>

#include "combat/stats/StatusContainerData.h"
#include "hub/delivery/IDeliverAble.h"
#include "hub/kitchen/CookingTag.h"
#include "progression/inventory/ItemSpecs.h"

/// What a dish is made of and what eating it gives, for a while.
class FoodSpecs final : public ItemSpecs, public IDeliverAble {
public:
    static void Describe(Type<FoodSpecs>& type);

    /// Adopts the row of "Food Specs Data" under the food's id, when there is one.
    void RefreshData(const std::string& id) override;
    /// The stored reward, or else a little more than its ingredients are worth.
    int DeliveryReward() const override;
    /// What the ingredients of its first recipe pay in a delivery.
    int IngredientsCost() const;

    std::vector<CookingTag> tags;
    StatusContainerData buffs;
    /// In minutes.
    float buffDuration = 0;
    int deliveryReward = 0;
};
