#pragma once

#include "platform/core/types/Type.h"

/// The player's record of one season of the pass.
struct BearPassSave {
    static void Describe(Type<BearPassSave>& type);

    /// The season.
    int currentId = 0;
    /// 0 free, 1 elite, 2 special.
    int bpType = 0;
    /// Ranks claimed on the free track.
    int claim1 = 0;
    /// Ranks claimed on the elite track.
    int claim2 = 0;
};
