/*
 * Binds the row type to its sheet and describes its one field.
 */
#include "liveops/signin/DailySignInData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, "Daily Signin Data", DailySignInData);

void DailySignInData::Describe(Type<DailySignInData>& type) {
    type.Field("values", &DailySignInData::values);
}
