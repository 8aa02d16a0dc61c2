#pragma once

#include <string>
#include <vector>

#include "platform/core/types/Type.h"

/// A row of "Enemy Data". Its multipliers scale the base values of the stage.
struct EnemyData {
    static void Describe(Type<EnemyData>& type);

    std::string id;
    std::string enemyName;
    float speed = 0;
    /// Its weight in a stage's pool.
    float spawnChance = 0;
    float healthMultiplier = 0;
    float damageMultiplier = 0;
    float expMultiplier = 0;
    float goldMultiplier = 0;
    float dropRateMultiplier = 0;
    /// Numbers that a special enemy reads.
    std::vector<float> extraVars;
    /// Rolls of the drop table at its death.
    int dropCount = 0;
    bool boss = false;
    /// Stat text.
    std::string statusData;
};
