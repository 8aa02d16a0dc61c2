#include "stages/run/StageSpawner.h"

#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "platform/core/Lists.h"
#include "platform/scene/Scenes.h"
#include "stages/run/StageData.h"
#include "story/dialogue/DialogueSystem.h"

namespace {

constexpr const char* stageScene = "Main";

}  // namespace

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

bool StageSpawner::LoadStageData(const std::string& stageId, bool changeScene, bool force) {
    const std::shared_ptr<StageData> row = SHVAsset::Main().GetFromSheet<StageData>(stageId);
    if (!row) return false;
    DataStorage::currentData->lastStage = stageId;
    stageData = row;
    if (!changeScene) return true;

    const std::string opening = "Stage " + stageId + " Start";
    if (DialogueSystem::FindConversation(opening) &&
        !Lists::Contains(DataStorage::currentData->conversationsWatched, opening)) {
        DialogueSystem::PlayConversation(opening, false, [] { UIFunctions::GoToSceneStatic(stageScene); });
    } else if (Scenes::ActiveName() != stageScene || force) {
        UIFunctions::GoToSceneStatic(stageScene, force);
    }
    return true;
}
