/*
 * Registers the talent row for its sheet and names the fields that are read from it.
 */
#include "progression/talents/TalentData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, "Talent Data", TalentData);

void TalentData::Describe(Type<TalentData>& type) {
    type.Field("id", &TalentData::id);
    type.Field("maxLevel", &TalentData::maxLevel);
    type.Field("shared", &TalentData::shared);
    type.Field("skillStatus", &TalentData::skillStatus);
}
