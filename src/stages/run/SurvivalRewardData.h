#pragma once

#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/core/types/Type.h"

/// Row i of "Survival Reward Data": what surviving wave i pays, by chapter code.
struct SurvivalRewardData {
    static void Describe(Type<SurvivalRewardData>& type);

    /// Equals the row's position, which is its key.
    int wave = 0;
    /// Reward entries by chapter code; the column "LST" fills the entry "LST".
    OrderedMap<std::string, std::vector<std::string>> reward;
};
