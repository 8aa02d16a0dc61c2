#include "stages/rules/SurvivalStageSettingsSO.h"

#include <cmath>

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/run/SurvivalRewardData.h"

void SurvivalStageSettingsSO::Describe(Type<SurvivalStageSettingsSO>& type) {
    type.Base<StageSettingsSO>();
}
REGISTER_TYPE(SurvivalStageSettingsSO);

void SurvivalStageSettingsSO::OnInit() {
    const Ref<StageSpawner> spawner = stageSpawner();
    if (!spawner || !StageSpawner::stageData) return;
    StageData& row = *StageSpawner::stageData;
    row.noRush = true;
    if (const Ref<Label> wave = spawner->SurvivalInfoText())
        wave->Self().SetActive(row.stageType == StageType::survival);
    // Owned by the spawner, so that they end with the stage scene.
    onRushDone.Replace(spawner, [this] { OnRushDone(); });
    onEnemySpawn.Replace(spawner, [spawner](const Ref<EnemyEntity>& enemy) {
        RefreshKillCaption();
        // The last bears of a wave fall after the last one has come: the count follows each fall too.
        if (enemy) enemy->onDeath.Subscribe(spawner, [] { RefreshKillCaption(); });
    });
    StartCountdown();
    if (const Ref<Button> next = spawner->NextStageButton()) next->SetInteractable(false);
    ExtendedBehaviour::WaitFor(
        *spawner, [] { return bool(GameController::instance); }, [] { RetryFromTheFirstStage(); });
}

void SurvivalStageSettingsSO::OnCompleted() {
    const Ref<StageSpawner> spawner = stageSpawner();
    if (spawner && spawner->NextStageButton()) spawner->NextStageButton()->SetInteractable(false);
}

void SurvivalStageSettingsSO::RetryFromTheFirstStage() {
    const Ref<StageSpawner> spawner = stageSpawner();
    if (!spawner) return;
    for (const Ref<Button>& button : spawner->RetryButtons()) {
        if (!button) continue;
        button->onClick.Clear();
        button->onClick.Subscribe(spawner, [] {
            StageSpawner::LoadStageData(StageSpawner::GetChapter() + "-1", true, true);
        });
    }
}

void SurvivalStageSettingsSO::StartCountdown() {
    const Ref<StageSpawner> spawner = stageSpawner();
    if (!spawner) return;
    // The treasure bear's every level sets its row up again, but a gold rush, once called, has no next wave to count to.
    if (StageSpawner::stageData->stageType == StageType::gold && spawner->InRush()) return;
    // A wave stage chained at a rush's end starts one countdown and the rush's end another: one is enough.
    countdown.Stop();
    countdown = spawner->StartRoutine(Countdown(waveDelay));
}

Routine SurvivalStageSettingsSO::Countdown(float delay) {
    const Ref<StageSpawner> spawner = stageSpawner();
    if (const Ref<Label> wave = spawner->SurvivalInfoText()) wave->SetText("");
    const float start = Time::Now();
    while (Time::Now() - start < delay) {
        if (const Ref<Label> caption = spawner->SurvivalSubInfoText())
            caption->SetText(LanguageController::Format(
                "Next wave in {0}", static_cast<int>(std::lround(delay - (Time::Now() - start)))));
        co_await Wait::Seconds(1);
    }
    RefreshKillCaption();
    spawner->StartRoutine(spawner->Rush());
}

void SurvivalStageSettingsSO::RefreshKillCaption() {
    const Ref<StageSpawner> spawner = stageSpawner();
    const StageData* row = StageSpawner::stageData.get();
    if (!spawner || !row || !spawner->SurvivalSubInfoText()) return;
    // A gold rush has no wave to count the kills of.
    if (row->stageType == StageType::gold) return spawner->SurvivalSubInfoText()->SetText("");
    const float share = row->segmentPercents.empty() ? 1.f : row->segmentPercents.front();
    const bool last = spawner->CurrentSegment() == static_cast<int>(row->segmentPercents.size()) - 1;
    // The last segment's boss point holds an enemy of its own beside the share.
    const int total = static_cast<int>(share * static_cast<float>(row->TotalEnemyCount()) + (last ? 1.f : 0.f));
    spawner->SurvivalSubInfoText()->SetText(
        LanguageController::Format("Enemy Eliminated: {0}/{1}", spawner->EnemiesEliminatedInSegment(), total));
}

void SurvivalStageSettingsSO::OnRushDone() {
    StartCountdown();
    PayWave();
}

void SurvivalStageSettingsSO::PayWave() {
    const Ref<StageSpawner> spawner = stageSpawner();
    if (!spawner || !DataStorage::currentData) return;
    const std::string chapter = StageSpawner::GetChapter();
    auto& passed = DataStorage::currentData->survivalWavePassed;
    if (!passed.Contains(chapter)) passed[chapter] = 0;
    const int wave = spawner->Wave();
    if (wave < passed[chapter]) return;
    ExtendedBehaviour::CallbackWithTryCatch([&] {
        const std::shared_ptr<SurvivalRewardData> row = SHVAsset::Main().GetFromSheet<SurvivalRewardData>(wave);
        if (!row) throw std::runtime_error(fmt::format("No survival reward for wave {}", wave));
        const std::vector<std::string>* reward = row->reward.Find(chapter);
        if (!reward) throw std::runtime_error(fmt::format("No survival reward of {} for wave {}", chapter, wave));
        Inventory::ConsumeOrAddItems(Inventory::ParseItemsReq(*reward, true), true, ItemSource::Other);
        passed[chapter] = wave + 1;
    });
}
