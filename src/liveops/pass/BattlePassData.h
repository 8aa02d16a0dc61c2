#pragma once

#include <string>
#include <vector>

#include "data/time/ExpireBase.h"
#include "platform/core/types/Type.h"

/// Row i of "Battle Pass Data": rank i + 1 of the season pass. The first row also describes the season.
struct BattlePassData {
    static void Describe(Type<BattlePassData>& type);

    int rank = 0;
    std::string reward;
    int qty = 0;
    /// Reward entries; none means three times the free reward.
    std::vector<std::string> rewardElite;
    std::string rewardSpecial;
    ExpireBase expireBase;
    /// The season.
    int bp_id = 0;
};
