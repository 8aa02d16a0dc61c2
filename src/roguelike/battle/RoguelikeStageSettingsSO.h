#pragma once

#include "platform/scene/Routine.h"
#include "stages/rules/StageSettingsSO.h"

/// The rule of a run's battles: the run's hero fights in the player's place with the run's weapon level, buffs,
/// guild stats and health, against an enemy mix that the node decides. A win writes the health back and completes
/// the node, a loss ends the run's health, and the end buttons lead back to the map.
class RoguelikeStageSettingsSO final : public StageSettingsSO {
public:
    static void Describe(Type<RoguelikeStageSettingsSO>& type);

    void OnInit() override;
    void OnCompleted() override;

    /// The most enemy kinds that one battle brings.
    int enemyTypeCount = 4;

private:
    static void ApplyRunStats();
    static void LeaveBattle();
    static Routine WatchForGameOver(Ref<StageSpawner> spawner);
};
