/*
 * Binds the survival reward sheet to its row type.
 */
#include "stages/run/SurvivalRewardData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, "Survival Reward Data", SurvivalRewardData);

void SurvivalRewardData::Describe(Type<SurvivalRewardData>& type) {
    type.Field("wave", &SurvivalRewardData::wave);
    type.Field("reward", &SurvivalRewardData::reward);
    // Hands out a reference to the map's entry, so values read for this column land in `reward`.
    type.Field("LST", [](SurvivalRewardData& row) -> std::vector<std::string>& { return row.reward["LST"]; }).Alias();
}
