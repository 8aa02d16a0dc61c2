#pragma once

#include "combat/stats/StatusType.h"
#include "platform/core/types/Type.h"

/// A bonus to one stat: mostly a fraction, 0.1 being 10 %.
struct StatusValue {
    static void Describe(Type<StatusValue>& type);

    StatusType statusType = StatusType::hp;
    float value = 0;
};
