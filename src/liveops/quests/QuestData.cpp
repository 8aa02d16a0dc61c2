/*
 * Turns a row of the quest table into a live quest, whose count and claimed flag are kept in the
 * save under its id. Progress feeds the checks for completion and unlocking, and it may come from
 * the stages' record instead of the saved count. The methods that touch the save use
 * DataStorage::currentData unchecked, so a save must be loaded before they run.
 */
#include "liveops/quests/QuestData.h"

#include "app/log/MyLog.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVSheetDesc.h"
#include "data/tables/SHVAsset.h"
#include "liveops/quests/QuestSystem.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/select/StageSelect.h"

REGISTER_SHEET(main, "Quests Data", QuestData);

namespace {

/// Whether the stages' record already shows this main quest of one deed done: its stage cleared on its difficulty, or
/// its boss's stage cleared. The record keeps no counts, so a quest of several is left to its reports.
bool RecordHolds(const QuestData& quest) {
    const std::vector<std::string>& tags = quest.tags;
    if (quest.questType != QuestType::Main || quest.target > 1) return false;
    // Tags clear, any, any, 2, 5 ask whether stage "2-5" is cleared on easy. The third tag is not
    // looked at, and a difficulty that does not parse counts as not done.
    if (tags.size() == 5 && tags[0] == "clear" && tags[3] != "any" && tags[4] != "any") {
        const std::optional<Difficulty> on = tags[1] == "any" ? Difficulty::easy : StageSelect::ParseDifficulty(tags[1]);
        return on && StageSpawner::IsStageCleared(tags[3] + "-" + tags[4], *on);
    }
    // A boss may stand in several rows; one cleared stage among them is enough.
    if (tags.size() == 3 && tags[0] == "kill" && tags[1] == "boss" && tags[2] != "any") {
        return std::ranges::any_of(SHVAsset::Main().GetSheet<StageData>(), [&](const std::shared_ptr<StageData>& row) {
            return row->boss == tags[2] && StageSpawner::IsStageCleared(row->id);
        });
    }
    return false;
}

}  // namespace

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
    // Nothing is written to the save here, so Reset does not undo a completion that comes from the
    // record.
    if (RecordHolds(*this)) return target;
    return DataStorage::currentData->saveQuests.ValueOr(id).p;
}

void QuestData::SetProgress(float value) const {
    // With a target of 5, a value of 7 is kept as 5 and -1 as 0.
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
    // Stricter than IsUnlocked: while the earlier quest stands at 5 of 5 but unclaimed, this one
    // counts reports and stays hidden.
    const QuestSave* before = DataStorage::currentData->saveQuests.Find(dependent);
    return before && before->c;
}

bool QuestData::Matches(const std::vector<std::string>& report) const {
    const auto alike = [](const std::string& a, const std::string& b) { return a == b || a == "any" || b == "any"; };
    // The size check keeps std::equal inside the report. Tags kill, boss accept the report kill,
    // boss, wolf but not kill alone.
    return tags.size() <= report.size() && std::equal(tags.begin(), tags.end(), report.begin(), alike);
}
