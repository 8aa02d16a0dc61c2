/*
 * Keeps the quests by id and counts reported actions on those that match. RefreshQuests fills that
 * map from the table, at creation and on each sheet update, and changes of day or week reset the
 * periodic quests. The map and the queue are static, while the counts go straight to the current
 * save, which must be loaded before a report is handled.
 */
#include "liveops/quests/QuestSystem.h"

#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "data/time/OnlineTime.h"
#include "liveops/quests/QuestWindow.h"
#include "platform/scene/Scenes.h"

REGISTER_TYPE(QuestSystem);

// Before the save is loaded, so that the periods that change at the load are not missed.
void QuestSystem::OnCreate() {
    Scenes::onUnloaded.Subscribe(this, [] {
        // The queue is emptied before the replay, so each report is delivered once. The replay
        // leaves `queue` at false and therefore counts at once.
        for (const QuestQueue& held : std::exchange(questQueues, {}))
            QuestProgress(held.tags, held.value, held.increment);
    });
    OnlineTime::OnDayChange.Subscribe(this, [] {
        ResetQuests(QuestType::Daily);
        ResetQuests(QuestType::EventDaily);
    });
    OnlineTime::OnWeekChange.Subscribe(this, [] { ResetQuests(QuestType::Weekly); });
    DataStorage::onSheetUpdate.Subscribe(this, &QuestSystem::RefreshQuests);
    RefreshQuests();
}

void QuestSystem::OnStart() {
    if (DataStorage::currentData) CleanSave();
}

void QuestSystem::QuestProgress(const std::vector<std::string>& tags, float value, bool increment, bool queue) {
    if (queue) return questQueues.push_back({tags, value, increment});
    // Collected first: a report that completes a quest does not count for the one that this unlocks.
    std::vector<std::shared_ptr<QuestData>> matching;
    for (const auto& [id, quest] : questsData) {
        if (quest->Matches(tags) && quest->Progress() < quest->target && quest->IsUnlocked()) matching.push_back(quest);
    }
    for (const auto& quest : matching) quest->SetProgress(increment ? quest->Progress() + value : value);
    if (!matching.empty() && QuestWindow::instance) QuestWindow::instance->RefreshList();
}

void QuestSystem::RefreshQuests() {
    questsData.Clear();
    for (const auto& quest : SHVAsset::Main().GetSheet<QuestData>()) questsData.Add(quest->id, quest);
}

void QuestSystem::ResetQuests(QuestType questType) {
    // The claimed steps of the daily bar go with the daily quests, so that they can be claimed
    // again.
    if (questType == QuestType::Daily) DataStorage::currentData->claimedDaily.clear();
    for (const auto& [id, quest] : questsData) {
        if (quest->questType == questType) quest->Reset();
    }
}

void QuestSystem::CleanSave() {
    // A missing entry reads as zero and unclaimed, so nothing is lost. Claimed entries stay even
    // at zero, because IsVisible looks for them.
    DataStorage::currentData->saveQuests.EraseIf(
        [](const std::string&, const QuestSave& saved) { return !saved.c && saved.p == 0; });
}
