/*
 * Registers the "Battle Pass Data" sheet and ties its columns to the row's fields; the season's
 * expiry columns come from ExpireBase, which adds them for the nested member.
 */
#include "liveops/pass/BattlePassData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, "Battle Pass Data", BattlePassData);

void BattlePassData::Describe(Type<BattlePassData>& type) {
    type.Field("rank", &BattlePassData::rank);
    type.Field("reward", &BattlePassData::reward);
    type.Field("qty", &BattlePassData::qty);
    type.Field("rewardElite", &BattlePassData::rewardElite);
    type.Field("rewardSpecial", &BattlePassData::rewardSpecial);
    ExpireBase::AddColumns(type, &BattlePassData::expireBase);
    type.Field("bp_id", &BattlePassData::bp_id);
}
