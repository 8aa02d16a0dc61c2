#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "stages/run/StageType.h"

/// Knows the stages by their ids.
class StageSpawner final : public Component {
public:
    /// A clear on a higher difficulty counts for the lower ones too.
    static bool IsStageCleared(const std::string& stageId, Difficulty difficulty = Difficulty::easy);
};
