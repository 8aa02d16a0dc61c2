#pragma once

#include <vector>

#include "progression/inventory/ItemQty.h"
#include "progression/inventory/ItemUse.h"

class ItemOptionEventChannelSO;

/// A box that the player opens for one prize of her choice.
class ItemOption final : public ItemUse {
public:
    static void Describe(Type<ItemOption>& type);

    void Use(Item& item) override;
    /// "Choose" and each prize with its quantity, joined by "or".
    std::string GetDefaultDescription(const Item& item) const override;

    /// What one box gives of each.
    std::vector<ItemQty> choices;
    Ref<ItemOptionEventChannelSO> itemOptionEventChannelSO;
};
