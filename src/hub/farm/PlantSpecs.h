#pragma once

#include <vector>

#include "hub/delivery/IDeliverAble.h"
#include "hub/farm/ProductMaterial.h"

class Sprite;

/// What a seed grows into, how long it takes and how it looks on the way; its crop shares it, for deliveries.
class PlantSpecs final : public ProductMaterial, public IDeliverAble {
public:
    static void Describe(Type<PlantSpecs>& type);

    /// Adopts the row of "Plant Specs Data" under the seed's id, when there is one.
    void RefreshData(const std::string& id) override;
    int DeliveryReward() const override { return deliveryReward; }

    /// From sprout to ripe.
    std::vector<Ref<Sprite>> growSprites;
    /// Crops a harvest.
    int qty = 1;
    int deliveryReward = 0;
    /// Stella a seed.
    int cost = 0;
};
