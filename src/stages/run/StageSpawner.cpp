#include "stages/run/StageSpawner.h"

#include "data/hub/DataStorage.h"

bool StageSpawner::IsStageCleared(const std::string& stageId, Difficulty difficulty) {
    const std::vector<float>* times = DataStorage::currentData->stageResults.Find(stageId);
    return times && times->size() > static_cast<size_t>(difficulty);
}

std::string StageSpawner::GetChapter(const std::string& stageId) {
    return stageId.substr(0, stageId.find('-'));
}

std::string StageSpawner::GetChapter() {
    return DataStorage::currentData ? GetChapter(DataStorage::currentData->lastStage) : "";
}
