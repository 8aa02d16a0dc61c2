#pragma once

#include <string>

#include "platform/core/OrderedMap.h"
#include "platform/core/types/Type.h"

/// A row of "Daily Signin Data": a calendar, "m1" to "m12" for the months and any other id for an event's.
struct DailySignInData {
    static void Describe(Type<DailySignInData>& type);

    /// The reward text of each day, under the columns "1", "2" and on; their count is the calendar's length.
    OrderedMap<std::string, std::string> values;
};
