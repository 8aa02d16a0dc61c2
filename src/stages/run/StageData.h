#pragma once

#include <string>
#include <vector>

#include "data/time/ExpireBase.h"
#include "data/time/RecycleTime.h"
#include "platform/core/types/Type.h"
#include "stages/run/StageType.h"

/// A row of "Stage Data": one stage.
struct StageData {
    static void Describe(Type<StageData>& type);

    /// A chapter code, "-" and a number.
    std::string id;
    /// Of the layout.
    int seed = 0;
    StageType stageType = StageType::normal;
    /// The name of a `Difficulty`; empty for the player's choice.
    std::string presetDifficulty;
    int enemyCount = 0;
    std::vector<std::string> enemyTypes;
    int baseHealth = 0;
    float baseDamage = 0;
    int baseGold = 0;
    int baseExp = 0;
    std::string boss;
    /// Each segment's share of the enemies.
    std::vector<float> segmentPercents;
    std::vector<int> segmentCrates;
    /// The ids of the items that enemies can drop.
    std::vector<std::string> drops;
    /// Reward entries for the first clear.
    std::vector<std::string> firstDrops;
    /// Reward entries for every clear.
    std::vector<std::string> fixedDrops;
    RecycleTime limitType = RecycleTime::none;
    /// Clears a period; 0 or less is unlimited.
    int limit = 0;
    /// Above 0, replaces the spawner's own.
    float segmentLength = 0;
    bool noRush = false;
    ExpireBase expireBase;
    /// The stage to clear first.
    std::string stageReq;
    /// The scenery; empty for the stage's id.
    std::string mapId;
    /// The first is the companion of an escort or a rescue.
    std::vector<std::string> npc;

    /// `enemyCount` and a tenth of it for each step of the current difficulty, cut to a whole number.
    int TotalEnemyCount() const;
};
