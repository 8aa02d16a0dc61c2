#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "stages/run/StageType.h"

struct StageData;

/// Knows the stages by their ids.
class StageSpawner final : public Component {
public:
    /// A clear on a higher difficulty counts for the lower ones too.
    static bool IsStageCleared(const std::string& stageId, Difficulty difficulty = Difficulty::easy);
    /// What comes before the first "-" of a stage id: "1" of "1-4", "DST" of "DST-2".
    static std::string GetChapter(const std::string& stageId);
    /// The chapter of the stage that was loaded last.
    static std::string GetChapter();
    /// Makes the stage of that row current, false when there is none. With `changeScene` its opening conversation
    /// plays first when it has not been watched, and the stage scene follows, unless it is open and not `force`d.
    static bool LoadStageData(const std::string& stageId, bool changeScene, bool force);

    /// The current stage's row.
    static inline std::shared_ptr<StageData> stageData;
};
