#pragma once

#include "platform/core/types/Type.h"

/// The saved state of one quest.
struct QuestSave {
    static void Describe(Type<QuestSave>& type);

    /// Progress.
    float p = 0;
    /// Claimed.
    bool c = false;
};
