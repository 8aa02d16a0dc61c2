#include "stages/rules/BossContinousStageSettingsSO.h"

#include <algorithm>

#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/utility/ExtendedBehaviour.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/bosses/BossController.h"
#include "stages/run/GameController.h"
#include "stages/run/StageSpawner.h"

void BossContinousStageSettingsSO::Describe(Type<BossContinousStageSettingsSO>& type) {
    type.Base<StageSettingsSO>();
}
REGISTER_TYPE(BossContinousStageSettingsSO);

void BossContinousStageSettingsSO::OnInit() {
    // A boss of an earlier scene is none of this attempt's.
    currentBoss = nullptr;
    const Ref<StageSpawner> spawner = stageSpawner();
    if (!spawner) return;
    // Held by the spawner, so that the bosses of later stages come as they are.
    BossController::onBossSpawn.Replace(spawner, [this](const Ref<BossController>& boss) { OnBossSpawn(boss); });
    ExtendedBehaviour::WaitFor(
        *spawner, [] { return bool(GameController::instance); },
        [this, spawner] { GameController::instance->onGameOver.Subscribe(spawner, [this] { SaveProgress(); }); });
}

void BossContinousStageSettingsSO::OnBossSpawn(const Ref<BossController>& boss) {
    currentBoss = boss;
    const Ref<Unit> unit = boss->GetComponent<Unit>();
    if (!unit) return;
    unit->SetMaxHealth(unit->GetMaxHealth() * healthFactor, true);
    unit->die.Subscribe(boss, [] {
        if (StageSpawner::instance) StageSpawner::instance->Win();
    });
    const float carried = DataStorage::currentData->bossContinousSave.bossHealth;
    if (carried > 0) unit->SetHealth(carried * unit->GetMaxHealth());
}

void BossContinousStageSettingsSO::SaveProgress() {
    BossContinousSave& record = DataStorage::currentData->bossContinousSave;
    if (currentBoss) {
        const Ref<Unit> unit = currentBoss->GetComponent<Unit>();
        if (unit) record.bossHealth = std::max(unit->Health(), 0.f) / unit->GetMaxHealth();
    } else if (currentBoss.WasDestroyed()) {
        record.bossHealth = 0;
    }
    record.usedCharacters.push_back(CharacterSelect::SelectedCharacter()->Name());
    DataStorage::Save();
}

void BossContinousStageSettingsSO::OnCompleted() {
    const int rank = StageSpawner::GetStage(StageSpawner::stageData.get()) - 1;
    BossContinousSave& record = DataStorage::currentData->bossContinousSave;
    if (record.clearRank < rank) record.clearRank = rank;
    SaveProgress();
}
