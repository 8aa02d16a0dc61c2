#pragma once

#include "data/time/RecycleTime.h"

class SaveDataSecure;

/// What a new day, week or month does to the record. Ids that the tables no longer know are left alone.
namespace PeriodResets {

/// Forgets the play counts and the limited gains of the period, and empties the items that last no longer.
void TimeChange(SaveDataSecure& save, RecycleTime period);
/// Refills the energies and forgets what may be done once, or a few times, a day.
void BeginDay(SaveDataSecure& save);

}  // namespace PeriodResets
