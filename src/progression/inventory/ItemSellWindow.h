#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "progression/inventory/ItemQty.h"

class Button;
class ItemEventChannelSO;
class ItemSlotPref;
class Label;

/// Sells some of what the player holds of an item, for its price.
class ItemSellWindow final : public Component {
public:
    static void Describe(Type<ItemSellWindow>& type);

    void ShowItemSell(Ref<Item> item);
    /// Never below 1 nor above what is held.
    void AddQty(int val);
    void Sell();

    int Qty() const { return qty; }

private:
    void OnStart() override;

    Ref<ItemEventChannelSO> itemSellChannel;
    int qty = 1;
    Ref<Label> qtyText;
    Ref<ItemSlotPref> itemSlotPref;
    Ref<SceneObject> listReward;
    Ref<Button> sellButton;
    Ref<Item> item;
    /// For `qty` units.
    std::vector<ItemQty> sellPrice;
};
