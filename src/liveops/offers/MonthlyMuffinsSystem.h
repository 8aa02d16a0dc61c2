#pragma once

#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"

/// The monthly muffins: while a bought term runs, 20 muffins once a server day, paid when a currency display opens.
class MonthlyMuffinsSystem {
public:
    static constexpr int dailyMuffins = 20;
    static constexpr int termDays = 30;

    /// Pays today's muffins when a term runs and today is not claimed yet; then tells the displays.
    static void CheckClaim();
    /// The grant of a bought term: 30 days more, from today's midnight when none runs.
    static void Bought();
    /// What is left of the term, by the server time in the save; 0 or less when none runs.
    static TimeSpan MonthlyLeft();

    /// A claim check has run.
    static inline Event<> onCheck;
};
