/*
 * Puts the hero on a board and a pad under each enemy, loading both assets while the loading
 * screen waits. OnInit starts the loads and subscribes to `onEnemySpawned`, whose handler fetches
 * the pad again for each enemy.
 */
#include "stages/rules/SurfingStageSettingsSO.h"

#include "app/navigation/LoadingScreen.h"
#include "combat/player/PlayerController.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/scene/Spawn.h"
#include "stages/run/StageSpawner.h"

void SurfingStageSettingsSO::Describe(Type<SurfingStageSettingsSO>& type) {
    type.Base<StageSettingsSO>();
    type.Field("surfBoardPref", &SurfingStageSettingsSO::surfBoardPref);
    type.Field("lilyPad", &SurfingStageSettingsSO::lilyPad);
}
REGISTER_TYPE(SurfingStageSettingsSO);

void SurfingStageSettingsSO::OnInit() {
    const Ref<StageSpawner> spawner = stageSpawner();
    if (!spawner) return;
    // One count for each of the two loads below, matched by one DoneLoading in each callback.
    // Returning earlier without a spawner leaves the count untouched.
    LoadingScreen::AddLoadingAsset();
    LoadingScreen::AddLoadingAsset();
    ExtendedBehaviour::LoadOrGetAsset(lilyPad).Then(spawner, [](const AssetHandle&) { LoadingScreen::DoneLoading(); });
    ExtendedBehaviour::LoadOrGetAsset(surfBoardPref).Then(spawner, [](const AssetHandle& load) {
        const Ref<SceneObject> board = load.Result<SceneObject>();
        const Ref<PlayerController> player = PlayerController::Instance();
        if (board && player) Spawn(board, player->Self());
        // This is called even when the board or the hero is missing, or the loading screen's count
        // would stay one short.
        LoadingScreen::DoneLoading();
    });
    onEnemySpawned.Subscribe(spawner, [pad = lilyPad](const Ref<SceneObject>& enemy) {
        // The enemy may be gone by the time the pad is ready, hence the second check of it inside.
        ExtendedBehaviour::LoadOrGetAsset(pad).Then(enemy, [enemy](const AssetHandle& load) {
            if (const Ref<SceneObject> copy = load.Result<SceneObject>(); copy && enemy) Spawn(copy, enemy);
        });
    });
}
