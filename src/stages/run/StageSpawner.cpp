#include "stages/run/StageSpawner.h"

#include "data/hub/DataStorage.h"

bool StageSpawner::IsStageCleared(const std::string& stageId, Difficulty difficulty) {
    const std::vector<float>* times = DataStorage::currentData->stageResults.Find(stageId);
    return times && times->size() > static_cast<size_t>(difficulty);
}
