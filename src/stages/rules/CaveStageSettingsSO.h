#pragma once

#include "stages/rules/StageSettingsSO.h"

/// The rule of the cave's floors: a floor's first win pays its first rewards and opens the floor above. With
/// `noStageResult` the floors keep no best time and leave their first rewards to this rule alone.
class CaveStageSettingsSO final : public StageSettingsSO {
public:
    static void Describe(Type<CaveStageSettingsSO>& type);

    void OnCompleted() override;
};
