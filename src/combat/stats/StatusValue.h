#pragma once

#include <string>

#include "combat/stats/StatusType.h"
#include "platform/core/types/Type.h"

/// A bonus to one stat: mostly a fraction, 0.1 being 10 %.
struct StatusValue {
    static void Describe(Type<StatusValue>& type);

    /// Shown as plain numbers rather than percentages.
    static bool IsNoPercent(StatusType statusType);
    /// "criticalRate" as "Critical Rate".
    static std::string DisplayName(StatusType statusType);
    /// The value as the menus show it: "15%" or, for a plain kind, "2"; at most two decimals.
    static std::string FormatValue(StatusType statusType, float value);
    /// The same with "+" before a value above 0.
    static std::string SignedValue(StatusType statusType, float value);

    StatusType statusType = StatusType::hp;
    float value = 0;
};
