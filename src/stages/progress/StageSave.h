#pragma once

#include <memory>
#include <string>

#include "platform/core/types/Type.h"

struct StageData;

/// How often a stage with a play limit was cleared in the current period.
struct StageSave {
    static void Describe(Type<StageSave>& type);
    /// The row, or null.
    static std::shared_ptr<StageData> GetStageData(const std::string& stageId);

    int c = 0;
};
