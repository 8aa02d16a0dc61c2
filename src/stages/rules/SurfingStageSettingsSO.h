#pragma once

#include "platform/assets/AssetReference.h"
#include "stages/rules/StageSettingsSO.h"

/// The rule of a stage on the water: the hero rides a surf board, and every bear that comes stands on a lily pad.
class SurfingStageSettingsSO final : public StageSettingsSO {
public:
    static void Describe(Type<SurfingStageSettingsSO>& type);

    void OnInit() override;

    AssetReference surfBoardPref;
    AssetReference lilyPad;
};
