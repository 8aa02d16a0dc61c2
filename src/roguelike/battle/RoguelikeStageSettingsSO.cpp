/*
 * Sets up a battle from the run's saved state and writes its result back. OnInit points the shared
 * character overrides at the run, replaces StageSpawner::stageData with a row derived from the
 * current node, and rewires the spawner's buttons; the run's stats follow at the end of the frame.
 * From then on a game over sets the saved health to 0, while OnCompleted stores the health left
 * and marks the node completed. LeaveBattle relies on that mark to choose between a conversation
 * and the map.
 */
#include "roguelike/battle/RoguelikeStageSettingsSO.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/navigation/UIFunctions.h"
#include "combat/player/PlayerController.h"
#include "combat/stats/StatusContainer.h"
#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/utility/ExtendedBehaviour.h"
#include "liveops/quests/QuestSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterSelect.h"
#include "roguelike/buffs/RoguelikeBuffSO.h"
#include "roguelike/guild/RoguelikeGuildUpgrade.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "stages/results/ResultsController.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "story/dialogue/DialogueSystem.h"

namespace {

/// The saved entry of the node under way, if the map has one.
RoguelikeNodeData* CurrentNode() {
    // The node id doubles as an index into the saved list. A negative id means that no node is
    // under way, and an id past the end gives null too, so callers must check. The pointer reaches
    // into the vector and lasts only until that list is resized.
    RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    const int id = run.currentNodeId;
    if (id < 0 || id >= std::ssize(run.roguelikeNodeDatas)) return nullptr;
    return &run.roguelikeNodeDatas[id];
}

// Takes the whole scene object away, not just the button component; an empty reference is skipped,
// so callers can pass list entries unchecked.
void Destroy(const Ref<Button>& button) {
    if (button) button->Self().Destroy();
}

}  // namespace

void RoguelikeStageSettingsSO::Describe(Type<RoguelikeStageSettingsSO>& type) {
    type.Base<StageSettingsSO>();
    type.Field("enemyTypeCount", &RoguelikeStageSettingsSO::enemyTypeCount);
}
REGISTER_TYPE(RoguelikeStageSettingsSO);

void RoguelikeStageSettingsSO::OnInit() {
    // Must be a reference: the pointer made below stores the address of its `characterProgress`
    // and shares ownership of the record from DataStorage, so a local copy would leave it
    // dangling.
    RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    // The run's own record fights, so that the experience and levels of the battle stay with the run.
    CharacterSelect::trialCharacter =
        std::shared_ptr<CharacterProgressSecure>(DataStorage::Record(), &run.characterProgress);
    CharacterSelect::trialSelectedCharacter = DataStorage::instance->allCharacters.ValueOr(run.selectedCharacter);
    if (const Ref<PlayerController> player = PlayerController::Instance())
        player->overrideWeaponLevels.assign(CharacterProgressSecure::weaponSlots, run.weaponsLevel);
    const Ref<StageSpawner> spawner = stageSpawner();
    // ApplyRunStats looks the player and the run up again when it runs, so nothing read here is
    // carried over to the end of the frame.
    if (spawner) ExtendedBehaviour::WaitSeconds(*spawner, Wait::EndOfFrame(), [] { ApplyRunStats(); });

    // The handler needs its own subscription to remove itself, but that value exists only after
    // the subscribe call returns. The shared holder is filled then, and outlives this method.
    const auto left = std::make_shared<Subscription>();
    *left = Scenes::onUnloaded.SubscribeForever([left](const std::string&) {
        // Both overrides go at the first scene unload, whatever the scene's name, so the run's
        // hero does not stay selected outside the battle.
        CharacterSelect::trialCharacter = nullptr;
        CharacterSelect::trialSelectedCharacter = nullptr;
        Scenes::onUnloaded.Unsubscribe(*left);
    });

    // The node's place seeds its battle, so that entering it again meets the same bears.
    const RoguelikeNodeData* node = CurrentNode();
    const float x = node ? node->position.x : 0;
    // Rounds to thousandths: x = 2.5 gives seed 2500. Nodes with the same x share a seed, and no
    // node gives seed 0.
    Random generator(static_cast<int64_t>(std::nearbyint(x * 1000.0f)));
    // Works on a copy, so trimming the kinds and changing the boss leaves the original row as it
    // was.
    auto row = std::make_shared<StageData>(*StageSpawner::stageData);
    std::vector<std::pair<double, std::string>> sorted;
    // Shuffles by giving each kind a random key and sorting on it. With six kinds and an
    // `enemyTypeCount` of 4, the four lowest keys stay and two kinds drop out.
    for (const std::string& kind : row->enemyTypes) sorted.emplace_back(generator.NextDouble(), kind);
    std::ranges::stable_sort(sorted, {}, &std::pair<double, std::string>::first);
    row->enemyTypes.clear();
    for (const auto& [order, kind] : sorted)
        if (std::ssize(row->enemyTypes) < enemyTypeCount) row->enemyTypes.push_back(kind);
    // Drawn after the keys from the same generator, so adding or removing an enemy kind in the row
    // also changes this seed.
    row->seed = generator.Next();
    const bool boss = node && node->nodeType == RoguelikeNodeType::Boss;
    // Outside a boss node the kind with the lowest key stands in as the boss; a boss node keeps
    // the boss of its row.
    if (!boss && !row->enemyTypes.empty()) row->boss = row->enemyTypes.front();
    StageSpawner::stageData = row;

    if (!spawner) return;
    if (const Ref<Button> next = spawner->NextStageButton()) next->Self().SetActive(false);
    for (const Ref<Button>& button : spawner->MainMenuButtons()) {
        if (!button) continue;
        // Clears the existing listeners first, so that a click runs LeaveBattle alone.
        button->onClick.ClearAll();
        button->onClick.Subscribe(button, [] { LeaveBattle(); });
    }
    spawner->StartRoutine(WatchForGameOver(spawner));
}

// The controller may not exist yet when OnInit ends, so this looks again each frame before
// subscribing. The spawner is taken by value to keep the reference in the routine across its
// waits.
Routine RoguelikeStageSettingsSO::WatchForGameOver(Ref<StageSpawner> spawner) {
    while (!GameController::instance) co_await Wait::Frame();
    GameController::instance->onGameOver.Subscribe(spawner, [spawner] {
        RoguelikeSaveData::Instance().currentHealth = 0;
        for (const Ref<Button>& retry : spawner->RetryButtons()) Destroy(retry);
    });
}

// Order matters: bonuses go in first, then the status is refreshed, and only then is the saved
// share of health turned into points.
void RoguelikeStageSettingsSO::ApplyRunStats() {
    const Ref<PlayerController> player = PlayerController::Instance();
    if (!player) return;
    const RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    for (const RoguelikeBuffData& buff : run.roguelikeBuffDatas)
        player->statusContainer->AddStatusValue(std::make_shared<StatusValue>(buff.statusValue), false);
    for (const auto& [name, level] : run.roguelikeUpgrades) {
        const Ref<RoguelikeBuffSO> upgrade = RoguelikeGuildUpgrade::GetUpgradeSO(name);
        if (!upgrade || !RoguelikeGuildUpgrade::IsStatUpgrade(*upgrade) || level < 1) continue;
        // Levels count from 1 and multipliers from 0: level 1 gives the base value, and level 3
        // uses multiplier 2.
        player->statusContainer->AddStatusValue(std::make_shared<StatusValue>(upgrade->GetStatusValue(level - 1)),
                                                false);
    }
    player->RefreshStatus();
    player->PlusAmmo(1);
    // `currentHealth` is a share of the maximum, not points: 0.5 with a maximum of 80 sets 40.
    // OnCompleted does the reverse division.
    player->unit->SetHealth(run.currentHealth * player->unit->GetMaxHealth());
}

void RoguelikeStageSettingsSO::LeaveBattle() {
    const std::string talk = StageSpawner::stageData ? StageSpawner::stageData->id + " Boss" : "";
    const RoguelikeNodeData* node = CurrentNode();
    // `completed` is set by OnCompleted, so leaving a lost boss battle goes straight to the map.
    const bool bossBeaten = node && node->completed && node->nodeType == RoguelikeNodeType::Boss;
    // The conversation's name is the stage id plus " Boss". It must exist and be unwatched,
    // otherwise the map opens.
    if (bossBeaten && DialogueSystem::FindConversation(talk) &&
        !Lists::Contains(DataStorage::currentData->conversationsWatched, talk)) {
        DialogueSystem::PlayConversation(talk, false);
    } else {
        UIFunctions::GoToSceneStatic("Roguelike");
    }
}

void RoguelikeStageSettingsSO::OnCompleted() {
    // Health is stored before the node check, so a battle without a node still updates it.
    RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    if (const Ref<PlayerController> player = PlayerController::Instance())
        run.currentHealth = player->unit->Health() / player->unit->GetMaxHealth();
    // A battle entered from no node of a map is won and nothing more.
    if (run.currentNodeId < 0) return;
    if (RoguelikeNodeData* node = CurrentNode()) {
        node->completed = true;
        QuestSystem::QuestProgress({"RGL", "node"}, 1, true, false);
    }
    const Ref<StageSpawner> spawner = stageSpawner();
    if (!spawner) return;
    for (const Ref<Button>& retry : spawner->RetryButtons()) Destroy(retry);
    Destroy(spawner->NextStageButton());
    if (const Ref<GameController> game = GameController::instance) {
        if (const Ref<ResultsController> results = game->resultsController) {
            // The whole line of bond goes, as a run's hero is not the player's own.
            if (results->bondLevelText) {
                SceneObject& text = results->bondLevelText->Self();
                (text.Parent() ? *text.Parent() : text).SetActive(false);
            }
            // Does not depend on the bond label: this button goes even when that label is unset.
            Destroy(results->watchVideoButton);
        }
    }
}
