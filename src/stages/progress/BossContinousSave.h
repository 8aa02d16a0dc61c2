#pragma once

#include <string>
#include <vector>

#include "platform/core/types/Type.h"

/// The saved state of the boss rush.
struct BossContinousSave {
    static void Describe(Type<BossContinousSave>& type);

    std::vector<std::string> usedCharacters;
    /// The share of the boss's health that the last attempt left; 0 means full health.
    float bossHealth = 0;
    int clearRank = -1;
    int currentRank = 0;
    /// Attempts left today.
    int chanceLeft = 3;
};
