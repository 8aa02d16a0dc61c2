/*
 * Decides whether a rule applies to the stage being played, and gives the derived rules their way
 * to the running spawner. The stage comes from StageSpawner's static row and the difficulty from
 * StageSelect, so both must be set before CheckCondition is asked.
 */
#include "stages/rules/StageSettingsSO.h"

#include "platform/core/Lists.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/select/StageSelect.h"

void StageSettingsSO::Describe(Type<StageSettingsSO>& type) {
    type.Field("chapterId", &StageSettingsSO::chapterId);
    type.Field("stageId", &StageSettingsSO::stageId);
    type.Field("difficulty", &StageSettingsSO::difficulty);
    type.Field("specialEnemies", &StageSettingsSO::specialEnemies);
    type.Field("stageType", &StageSettingsSO::stageType);
    type.Field("noStageResult", &StageSettingsSO::noStageResult);
    type.Field("onEnemySpawned", &StageSettingsSO::onEnemySpawned);
    type.Field("timeLimit", &StageSettingsSO::timeLimit);
    type.Field("onRushDone", &StageSettingsSO::onRushDone);
    type.Field("onEnemySpawn", &StageSettingsSO::onEnemySpawn);
}
REGISTER_TYPE(StageSettingsSO);

bool StageSettingsSO::CheckCondition() const {
    // Without a row even a rule that asks nothing fails. A rule that lists only chapter "2" holds
    // for each stage of that chapter, at any difficulty and of any type.
    const std::shared_ptr<StageData>& row = StageSpawner::stageData;
    if (!row) return false;
    return (chapterId.empty() || Lists::Contains(chapterId, StageSpawner::GetChapter(row.get()))) &&
           (stageId.empty() || Lists::Contains(stageId, row->id)) &&
           (difficulty.empty() || Lists::Contains(difficulty, StageSelect::difficulty)) &&
           (stageType == StageType::normal || stageType == row->stageType);
}

// This may be null when no spawner is running, so the derived rules check it before use.
Ref<StageSpawner> StageSettingsSO::stageSpawner() {
    return StageSpawner::instance;
}
