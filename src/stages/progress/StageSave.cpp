#include "stages/progress/StageSave.h"

#include "data/tables/SHVAsset.h"
#include "stages/run/StageData.h"

void StageSave::Describe(Type<StageSave>& type) {
    type.Field("c", &StageSave::c);
}

std::shared_ptr<StageData> StageSave::GetStageData(const std::string& stageId) {
    return SHVAsset::Main().GetFromSheet<StageData>(stageId);
}
