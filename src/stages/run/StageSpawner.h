#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "stages/run/StageType.h"

/// Knows the stages by their ids.
class StageSpawner final : public Component {
public:
    /// A clear on a higher difficulty counts for the lower ones too.
    static bool IsStageCleared(const std::string& stageId, Difficulty difficulty = Difficulty::easy);
    /// What comes before the first "-" of a stage id: "1" of "1-4", "DST" of "DST-2".
    static std::string GetChapter(const std::string& stageId);
    /// The chapter of the stage that was loaded last.
    static std::string GetChapter();
};
