#pragma once

#include "stages/rules/EscortStageSettingsSO.h"

/// The rule of a rescue stage: every segment holds a companion tied up near its far end, whom the hero must free
/// before the segment's rush can end; the stage is lost with any of them.
class RescueStageSettingsSO final : public EscortStageSettingsSO {
public:
    static void Describe(Type<RescueStageSettingsSO>& type);

    void OnInit() override;
};
