#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/types/Type.h"

/// The saved term of the monthly muffin subscription.
struct MonthlyMuffins {
    static void Describe(Type<MonthlyMuffins>& type);

    DateTime lastClaim;
    DateTime expire;
};
