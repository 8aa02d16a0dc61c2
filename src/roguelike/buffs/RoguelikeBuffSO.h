#pragma once

#include <string>

#include "combat/stats/StatusValue.h"
#include "platform/assets/DataAsset.h"

class Sprite;

/// One kind of run buff, or one guild upgrade: a stat whose value grows by steps of its base, with its icon and prices.
class RoguelikeBuffSO final : public DataAsset {
public:
    static void Describe(Type<RoguelikeBuffSO>& type);

    /// base + base × step × multiplier.
    float ValueAt(int multiplier) const {
        return baseStatusValue + baseStatusValue * (statusValueStepPercent * static_cast<float>(multiplier));
    }
    StatusValue GetStatusValue(int multiplier) const { return {statusType, ValueAt(multiplier)}; }

    StatusType statusType = StatusType::hp;
    float baseStatusValue = 0.2f;
    float statusValueStepPercent = 0.5f;
    /// The highest multiplier of a random buff; for an upgrade, its top level.
    int maxRandomMultiplier = 4;
    Ref<Sprite> icon;
    int basePrice = 300;
    int priceInc = 100;
    /// Put before the value by the guild.
    std::string description;
};
