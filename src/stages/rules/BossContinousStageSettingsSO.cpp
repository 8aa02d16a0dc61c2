/*
 * Carries a boss's remaining health from one attempt to the next. OnInit matches the saved record
 * to the stage's rank, spends a chance and hooks up the later steps: OnBossSpawn gives the boss
 * its stored health, SaveProgress writes it back when the game is over, and OnCompleted closes the
 * series after a win. They share the record in BossContinousSave, while currentBoss links the
 * spawn to the save.
 */
#include "stages/rules/BossContinousStageSettingsSO.h"

#include <algorithm>

#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/core/Lists.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/bosses/BossController.h"
#include "stages/progress/BossContinousSave.h"
#include "stages/progress/BossContinousSystem.h"
#include "stages/progress/StageSave.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"

void BossContinousStageSettingsSO::Describe(Type<BossContinousStageSettingsSO>& type) {
    type.Base<StageSettingsSO>();
}
REGISTER_TYPE(BossContinousStageSettingsSO);

void BossContinousStageSettingsSO::OnInit() {
    // A boss of an earlier scene is none of this attempt's.
    currentBoss = nullptr;
    // Ranks run one below stages: stage 4 is rank 3.
    currentRank = StageSpawner::GetStage() - 1;
    BossContinousSave* record = BossContinousSave::instance();
    const Ref<StageSpawner> spawner = stageSpawner();
    if (!record || !spawner) return;
    // The carried health belongs to the rank that it was fought at.
    if (record->currentRank != currentRank) {
        record->currentRank = currentRank;
        record->ResetSeries();
    }
    // SpendChance uses the record without a check of its own, so it has to come after the test
    // above.
    SpendChance();

    // Held by the spawner, so that the bosses of later stages come as they are.
    BossController::onBossSpawn.Replace(spawner, [this](const Ref<BossController>& boss) { OnBossSpawn(boss); });
    for (const Ref<Button>& retry : spawner->RetryButtons())
        if (retry) retry->Self().SetActive(false);
    // The controller may not exist yet at this point, so the subscription waits for it.
    ExtendedBehaviour::WaitFor(
        *spawner, [] { return bool(GameController::instance); },
        [this, spawner] { GameController::instance->onGameOver.Subscribe(spawner, [this] { SaveProgress(); }); });
}

void BossContinousStageSettingsSO::SpendChance() {
    if (!StageSpawner::stageData || !StageSave::IsPlayable(StageSpawner::stageData->id)) return;
    --BossContinousSave::instance()->chanceLeft;
    DataStorage::Save();
}

void BossContinousStageSettingsSO::OnBossSpawn(const Ref<BossController>& boss) {
    currentBoss = boss;
    const Ref<Unit> unit = boss->GetComponent<Unit>();
    if (!unit) return;
    unit->SetMaxHealth(unit->GetMaxHealth() * BossContinousSystem::bossHealthMultiplier, true);
    unit->die.Subscribe(boss, [] {
        if (StageSpawner::instance) StageSpawner::instance->Win();
    });
    const BossContinousSave* record = BossContinousSave::instance();
    // The stored value is a share of the raised maximum, hence after SetMaxHealth: 0.4 of 5000
    // gives 2000. A stored 0 sets nothing, so the boss keeps the health it has.
    if (record && record->bossHealth > 0) unit->SetHealth(record->bossHealth * unit->GetMaxHealth());
}

void BossContinousStageSettingsSO::SaveProgress() {
    BossContinousSave* record = BossContinousSave::instance();
    if (!record) return;
    // Without a boss on the field the attempt took nothing from it.
    if (currentBoss) {
        const Ref<Unit> unit = currentBoss->GetComponent<Unit>();
        // Health below zero counts as 0; 1500 left of 5000 is stored as 0.3.
        if (unit) record->bossHealth = std::max(unit->Health(), 0.f) / unit->GetMaxHealth();
    } else if (currentBoss.WasDestroyed()) {
        // A boss that appeared and was destroyed has no health left to carry; one that never
        // spawned leaves the stored share alone.
        record->bossHealth = 0;
    }
    if (const Ref<CharacterInfo> character = CharacterSelect::SelectedCharacter())
        Lists::AddUnique(record->usedCharacters, character->Name());
    DataStorage::Save();
}

void BossContinousStageSettingsSO::OnCompleted() {
    BossContinousSave* record = BossContinousSave::instance();
    if (!record) return;
    const int rank = StageSpawner::GetStage(StageSpawner::stageData.get()) - 1;
    // Only ever raised, so that beating a lower rank again keeps the best one.
    if (record->clearRank < rank) record->clearRank = rank;
    // Must come before the reset: it writes the boss's health and the hero's name into the record,
    // which would otherwise land in the new series.
    SaveProgress();
    // A beaten boss begins a new series, which every hero may fight.
    record->ResetSeries();
    DataStorage::Save();
}
