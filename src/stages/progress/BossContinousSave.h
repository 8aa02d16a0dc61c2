#pragma once

#include <string>
#include <vector>

#include "platform/core/types/Type.h"

/// The saved state of the boss rush: one strong boss worn down over several attempts, each by another hero.
struct BossContinousSave {
    static void Describe(Type<BossContinousSave>& type);

    /// The record of the current save; none before the save is loaded.
    static BossContinousSave* instance();

    /// A new day gives the day's chances back and lets every hero fight again.
    void OnDayReset();
    /// Starts a new series at full health, with every hero free to fight.
    void ResetSeries();

    /// The heroes who have fought the boss since the series began.
    std::vector<std::string> usedCharacters;
    /// The share of the boss's health that the last attempt left; 0 means full health.
    float bossHealth = 0;
    int clearRank = -1;
    /// The rank of the series that `bossHealth` and `usedCharacters` belong to.
    int currentRank = 0;
    /// Attempts left today.
    int chanceLeft = 3;
};
