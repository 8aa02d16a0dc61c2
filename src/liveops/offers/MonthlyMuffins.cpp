/*
 * Binds the saved dates of the subscription to their names.
 */
#include "liveops/offers/MonthlyMuffins.h"

void MonthlyMuffins::Describe(Type<MonthlyMuffins>& type) {
    type.Field("lastClaim", &MonthlyMuffins::lastClaim);
    type.Field("expire", &MonthlyMuffins::expire);
}
