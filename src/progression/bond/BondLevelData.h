#pragma once

#include <string>

#include "platform/core/types/Type.h"

/// Row i of "Bond Level Data": the step from bond level i to the next, and what that level gives.
struct BondLevelData {
    static void Describe(Type<BondLevelData>& type);

    int level = 0;
    float expNeeded = 0;
    /// Stat text.
    std::string buffs;
};
