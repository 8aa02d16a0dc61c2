/*
 * Builds the row of reward slots for one rank and switches the glow, lock and claimed marks on
 * them. SetItems replaces the slots and records them in itemRewards; the three setters walk that
 * list, so they must follow SetItems and reach just the slots of its latest call.
 */
#include "liveops/pass/RewardGroup.h"

#include "platform/scene/Spawn.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemReward.h"

void RewardGroup::Describe(Type<RewardGroup>& type) {
    type.Field("itemRewardPref", &RewardGroup::itemRewardPref);
    type.Field("button", &RewardGroup::button);
    type.Field("layoutGroup", &RewardGroup::layoutGroup);
    type.Field("itemRewards", &RewardGroup::itemRewards);
}
REGISTER_TYPE(RewardGroup);

void RewardGroup::SetItems(const std::vector<ItemQty>& items) {
    SceneObject& buttonObject = button->Self();
    buttonObject.SetSiblingIndex(0);
    // The button is a child like the slots, so it is spared here. The old slots must be gone
    // before the count below: with 3 items there are then 4 children, and the button goes to index
    // 3.
    for (const Ref<SceneObject>& child : Self().Children()) {
        if (child != &buttonObject) child->DestroyNow();
    }
    itemRewards.clear();
    for (const ItemQty& item : items) {
        const Ref<ItemReward> slot = Spawn(itemRewardPref, Self());
        itemRewards.push_back(slot);
        Inventory::ShowItem(item, *slot->itemSlot);
    }
    layoutGroup->SetEnabled(true);
    // Last, so that it lies over the slots and takes the tap.
    buttonObject.SetSiblingIndex(Self().ChildCount() - 1);
}

void RewardGroup::SetGlow(bool val) {
    for (const Ref<ItemReward>& slot : itemRewards) slot->glow->SetActive(val);
}

void RewardGroup::SetLock(bool val) {
    for (const Ref<ItemReward>& slot : itemRewards) slot->locked->SetActive(val);
}

void RewardGroup::SetClaim(bool val) {
    for (const Ref<ItemReward>& slot : itemRewards) slot->claimed->SetActive(val);
}
