#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "progression/inventory/ItemQty.h"

class Button;
class ItemReward;
class LayoutGroup;

/// One rank's rewards on one track of the season pass, with the button that claims them while they are ready.
class RewardGroup final : public Component {
public:
    static void Describe(Type<RewardGroup>& type);

    /// Replaces the shown rewards; the button stays above them.
    void SetItems(const std::vector<ItemQty>& items);
    void SetGlow(bool val);
    void SetLock(bool val);
    void SetClaim(bool val);

    Ref<ItemReward> itemRewardPref;
    Ref<Button> button;
    Ref<LayoutGroup> layoutGroup;
    std::vector<Ref<ItemReward>> itemRewards;
};
