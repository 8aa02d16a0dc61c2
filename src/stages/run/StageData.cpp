/*
 * Binds the columns of the stage table to the fields of a row and works out a stage's enemy count.
 * The columns of the expiry part come from `ExpireBase::AddColumns`, so they change there and not
 * here. The count follows the difficulty at the time of the call and is not stored in the row.
 */
#include "stages/run/StageData.h"

#include "data/tables/SHVSheetDesc.h"
#include "stages/select/StageSelect.h"

REGISTER_SHEET(main, "Stage Data", StageData);

void StageData::Describe(Type<StageData>& type) {
    type.Field("id", &StageData::id);
    type.Field("seed", &StageData::seed);
    type.Field("stageType", &StageData::stageType);
    type.Field("presetDifficulty", &StageData::presetDifficulty);
    type.Field("enemyCount", &StageData::enemyCount);
    type.Field("enemyTypes", &StageData::enemyTypes);
    type.Field("baseHealth", &StageData::baseHealth);
    type.Field("baseDamage", &StageData::baseDamage);
    type.Field("baseGold", &StageData::baseGold);
    type.Field("baseExp", &StageData::baseExp);
    type.Field("boss", &StageData::boss);
    type.Field("segmentPercents", &StageData::segmentPercents);
    type.Field("segmentCrates", &StageData::segmentCrates);
    type.Field("drops", &StageData::drops);
    type.Field("firstDrops", &StageData::firstDrops);
    type.Field("fixedDrops", &StageData::fixedDrops);
    type.Field("limitType", &StageData::limitType);
    type.Field("limit", &StageData::limit);
    type.Field("segmentLength", &StageData::segmentLength);
    type.Field("noRush", &StageData::noRush);
    ExpireBase::AddColumns(type, &StageData::expireBase);
    type.Field("stageReq", &StageData::stageReq);
    type.Field("mapId", &StageData::mapId);
    type.Field("npc", &StageData::npc);
}

int StageData::TotalEnemyCount() const {
    // Single precision, as the tables' numbers are: 15 enemies give 15, 16, 18 and 19.
    const float extra = static_cast<float>(enemyCount) / 10.f * static_cast<float>(StageSelect::DifficultyIndex());
    // The cast drops the fraction, so small stages gain nothing at first: 9 enemies at index 1
    // give 0.9 extra, which becomes 0, and at index 3 give 2.7, which becomes 2, so 11 in all.
    return enemyCount + static_cast<int>(extra);
}
