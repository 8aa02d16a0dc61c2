#pragma once

#include "platform/scene/Routine.h"
#include "stages/rules/StageSettingsSO.h"

/// The rule of the survival and gold chapters: no rush comes from walking on; a countdown calls each wave instead,
/// the captions count the kills, and each wave survived pays its reward once a day. A retry begins the chapter again.
class SurvivalStageSettingsSO final : public StageSettingsSO {
public:
    static void Describe(Type<SurvivalStageSettingsSO>& type);

    void OnInit() override;
    /// A survival run that ends well grants nothing more, and offers no next stage: the waves were the stages.
    void OnCompleted() override;

    /// Seconds that the countdown gives before each wave.
    static constexpr float waveDelay = 5;

private:
    void OnRushDone();
    void StartCountdown();
    static Routine Countdown(float delay);
    static void RefreshKillCaption();
    static void PayWave();
    static void RetryFromTheFirstStage();

    RoutineHandle countdown;
};
