#pragma once

#include "stages/rules/StageSettingsSO.h"

/// The rule of an escort stage: a companion of the row's first `npc` walks with the hero, and the stage is lost
/// with it.
class EscortStageSettingsSO : public StageSettingsSO {
public:
    static void Describe(Type<EscortStageSettingsSO>& type);

    void OnInit() override;

    /// The companion that the row names, or the first there is when it names none.
    static Ref<EnemyEntity> ChooseCompanion();
    /// Makes a companion at a place; its fall ends the run.
    static Ref<EnemyEntity> BringCompanion(const Ref<EnemyEntity>& companion, Vec3 position);

protected:
    Ref<EnemyEntity> npcPref;
};
