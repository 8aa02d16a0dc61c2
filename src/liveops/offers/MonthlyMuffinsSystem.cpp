/*
 * Pays the daily muffins of a bought term and extends that term. Both dates and the clock they are
 * measured against come from the save, which must be loaded.
 */
#include "liveops/offers/MonthlyMuffinsSystem.h"

#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"

TimeSpan MonthlyMuffinsSystem::MonthlyLeft() {
    const SaveDataSecure& save = *DataStorage::currentData;
    return save.monthlyMuffins.expire - save.onlineTime;
}

void MonthlyMuffinsSystem::CheckClaim() {
    SaveDataSecure& save = *DataStorage::currentData;
    const TimeSpan left = MonthlyLeft();
    // Day numbers are compared, not hours: a claim at 23:59 allows the next one at 00:00.
    if (left > TimeSpan() && save.monthlyMuffins.lastClaim.DayNumber() < save.onlineTime.DayNumber()) {
        save.monthlyMuffins.lastClaim = save.onlineTime;
        PopUp::ShowGetItems({ItemQty("muffin", dailyMuffins)},
                            LanguageController::Format("Monthly Muffins Reward (Left: <color=#ffa500ff>{0}D</color>)", left.Days()),
                            false, true, {}, ItemSource::Other, true);
        DataStorage::Save();
    }
    // Raised even when nothing was paid, so that the displays also learn of a new or ended term.
    onCheck.Raise();
}

void MonthlyMuffinsSystem::Bought() {
    MonthlyMuffins& term = DataStorage::currentData->monthlyMuffins;
    // A running term is extended: one that ends on 10 June then ends on 10 July. Without one, a
    // purchase on 1 June at 15:00 runs until 1 July at 00:00.
    const DateTime base = std::max(term.expire, DataStorage::currentData->onlineTime);
    term.expire = base.Date().AddDays(termDays);
    CheckClaim();
}
