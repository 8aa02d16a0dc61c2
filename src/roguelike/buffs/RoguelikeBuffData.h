#pragma once

#include "combat/stats/StatusValue.h"
#include "platform/core/types/Type.h"

/// A bonus, or a malus, that lasts until the run ends.
struct RoguelikeBuffData {
    static void Describe(Type<RoguelikeBuffData>& type);

    StatusValue statusValue;
};
