/*
 * Binds the reward cell's marks and slot to field names; the windows that show the cell drive it.
 */
#include "progression/inventory/ItemReward.h"

#include "progression/inventory/ItemSlotPref.h"

void ItemReward::Describe(Type<ItemReward>& type) {
    type.Field("glow", &ItemReward::glow);
    type.Field("claimed", &ItemReward::claimed);
    type.Field("locked", &ItemReward::locked);
    type.Field("itemSlot", &ItemReward::itemSlot);
}
REGISTER_TYPE(ItemReward);
