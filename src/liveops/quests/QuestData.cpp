#include "liveops/quests/QuestData.h"

#include "app/log/MyLog.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVSheetDesc.h"
#include "liveops/quests/QuestSystem.h"

REGISTER_SHEET(main, "Quests Data", QuestData);

void QuestData::Describe(Type<QuestData>& type) {
    type.Field("id", &QuestData::id);
    type.Field("title", &QuestData::title);
    Descriptions::AddColumns(type, &QuestData::descriptions);
    type.Field("tags", &QuestData::tags);
    type.Field("rewards", &QuestData::rewards);
    ExpireBase::AddColumns(type, &QuestData::expireBase);
    type.Field("target", &QuestData::target);
    type.Field("questType", &QuestData::questType);
    type.Field("dependent", &QuestData::dependent);
}

float QuestData::Progress() const {
    return DataStorage::currentData->saveQuests.ValueOr(id).p;
}

void QuestData::SetProgress(float value) const {
    DataStorage::currentData->saveQuests[id].p = std::max(0.0f, std::min(value, target));
}

bool QuestData::Claimed() const {
    return DataStorage::currentData->saveQuests.ValueOr(id).c;
}

void QuestData::SetClaimed(bool value) const {
    DataStorage::currentData->saveQuests[id].c = value;
}

void QuestData::Reset() const {
    DataStorage::currentData->saveQuests[id] = {};
}

bool QuestData::IsUnlocked() const {
    if (!expireBase.Check()) return false;
    if (dependent.empty()) return true;
    const std::shared_ptr<QuestData> before = QuestSystem::questsData.ValueOr(dependent);
    if (!before) {
        MyLog::LogError(fmt::format("Quest {} waits for the quest {}, which \"Quests Data\" lacks", id, dependent));
        return false;
    }
    return before->Progress() >= before->target;
}

bool QuestData::IsVisible() const {
    if (!expireBase.Check()) return false;
    if (dependent.empty()) return true;
    const QuestSave* before = DataStorage::currentData->saveQuests.Find(dependent);
    return before && before->c;
}

bool QuestData::Matches(const std::vector<std::string>& report) const {
    const auto alike = [](const std::string& a, const std::string& b) { return a == b || a == "any" || b == "any"; };
    return tags.size() <= report.size() && std::equal(tags.begin(), tags.end(), report.begin(), alike);
}
