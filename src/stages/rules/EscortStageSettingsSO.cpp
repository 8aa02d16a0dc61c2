/*
 * Gives the hero a companion whose death ends the run. OnInit chooses the companion at once but
 * makes it a frame later, through BringCompanion, which ties its death to GameController. The
 * rescue rule builds on the same two static steps with a place of its own.
 */
#include "stages/rules/EscortStageSettingsSO.h"

#include "combat/player/PlayerController.h"
#include "data/hub/GlobalReferences.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/scene/Spawn.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"

namespace {

/// Where the companion joins the hero.
constexpr Vec3 besideTheHero{5, 0, 0.5f};

}  // namespace

void EscortStageSettingsSO::Describe(Type<EscortStageSettingsSO>& type) {
    type.Base<StageSettingsSO>();
}
REGISTER_TYPE(EscortStageSettingsSO);

// A row whose first `npc` matches no companion also falls back to the first of the list. An empty
// list gives null, which OnInit takes as a stage without a companion.
Ref<EnemyEntity> EscortStageSettingsSO::ChooseCompanion() {
    const std::vector<Ref<EnemyEntity>>& companions = GlobalReferences::Instance().allNPC;
    const StageData* row = StageSpawner::stageData.get();
    if (row && !row->npc.empty()) {
        for (const Ref<EnemyEntity>& companion : companions) {
            if (companion && companion->enemyData.id == row->npc.front()) return companion;
        }
    }
    return companions.empty() ? nullptr : companions.front();
}

Ref<EnemyEntity> EscortStageSettingsSO::BringCompanion(const Ref<EnemyEntity>& companion, Vec3 position) {
    if (!companion) return nullptr;
    const Ref<EnemyEntity> made = Spawn(companion, position, companion->Self().Rotation());
    made->onDeath.Subscribe(made, [] {
        if (GameController::instance) GameController::instance->GameOver();
    });
    return made;
}

void EscortStageSettingsSO::OnInit() {
    npcPref = ChooseCompanion();
    const Ref<StageSpawner> spawner = stageSpawner();
    if (!spawner || !npcPref) return;
    // A frame later, once the hero has come.
    ExtendedBehaviour::WaitSeconds(*spawner, Wait::Frame(), [companion = npcPref] {
        // The hero is looked up only now, and without one no companion comes. A hero at (10, 0, 2)
        // gets the companion at (15, 0, 2.5).
        const Ref<PlayerController> player = PlayerController::Instance();
        if (player) BringCompanion(companion, player->Self().Position() + besideTheHero);
    });
}
