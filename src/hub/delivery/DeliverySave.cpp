/*
 * Prices a request by looking up each item id and adding its specs' unit reward times the
 * quantity.
 */
#include "hub/delivery/DeliverySave.h"

#include "hub/delivery/IDeliverAble.h"
#include "progression/inventory/Inventory.h"

void DeliverySave::Describe(Type<DeliverySave>& type) {
    type.Field("itemsRequired", &DeliverySave::itemsRequired);
    type.Field("sendTime", &DeliverySave::sendTime);
    type.Field("collectTime", &DeliverySave::collectTime);
}

int DeliverySave::Reward() const {
    int sum = 0;
    for (const auto& [itemId, qty] : itemsRequired) {
        const Ref<Item> item = Inventory::AllItems().ValueOr(itemId);
        // An unknown id, or specs that are not IDeliverAble, add nothing: 2 units at 30 beside one
        // unknown item give 60.
        if (const auto* worth = item ? dynamic_cast<const IDeliverAble*>(item->itemSpecs.Get()) : nullptr)
            sum += worth->DeliveryReward() * qty;
    }
    return sum;
}
