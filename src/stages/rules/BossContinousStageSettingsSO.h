#pragma once

#include "stages/rules/StageSettingsSO.h"

class BossController;

/// The rule of the boss rush: the boss comes with three times its health, and what an attempt leaves of it carries
/// over to the next attempt, with another hero. Its fall wins the stage, raises the rank cleared and begins a new
/// series.
class BossContinousStageSettingsSO final : public StageSettingsSO {
public:
    static void Describe(Type<BossContinousStageSettingsSO>& type);

    void OnInit() override;
    void OnCompleted() override;

    void OnBossSpawn(const Ref<BossController>& boss);
    /// Keeps the boss's share of health, marks the hero as used and saves.
    void SaveProgress();

    /// The rank being played: the boss-rush stage's number less 1.
    static inline int currentRank = 0;

private:
    /// An attempt costs one of the day's chances as it begins, so that leaving it early gains nothing.
    void SpendChance();

    Ref<BossController> currentBoss;
};
