/*
 * Decides whether a stage may be played and books the cost of clearing it. IsPlayable runs a chain
 * of tests on the stage's table row and the current save, and ClearStage later takes the energy
 * and raises the count that those tests read. Apart from the row lookups and date tests, the code
 * works on `DataStorage::currentData`, which must be loaded first. The two cleaning methods drop
 * records that carry no information.
 */
#include "stages/progress/StageSave.h"

#include <vector>

#include "app/log/MyLog.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "platform/core/Text.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"

namespace {

constexpr const char* blueprintChapter = "blueprint";
constexpr const char* talentChapter = "talent";

/// The energy that a stage of that chapter type spends, or null for a chapter that needs none.
int* ChapterEnergy(SaveDataSecure& save, const std::string& stageId) {
    // Returns a pointer into the save, so that IsPlayable can read the energy and ClearStage can
    // spend it through the same lookup.
    const std::string type = StageSpawner::GetChapterType(StageSpawner::GetChapter(stageId));
    if (type == blueprintChapter) return &save.energyBlueprint;
    if (type == talentChapter) return &save.energyTalent;
    return nullptr;
}

/// Every stage that `stageReq` names, one or several joined by ",", must be cleared on easy.
bool RequiredStagesCleared(const std::string& stageReq) {
    // "1-3, 1-5" asks for both stages, the blank being trimmed. Empty pieces are skipped, so an
    // empty requirement passes.
    for (const std::string& id : Text::Split(stageReq, ',')) {
        const std::string trimmed(Text::Trim(id));
        if (!trimmed.empty() && !StageSpawner::IsStageCleared(trimmed)) return false;
    }
    return true;
}

}  // namespace

void StageSave::Describe(Type<StageSave>& type) {
    type.Field("c", &StageSave::c);
}

std::shared_ptr<StageData> StageSave::GetStageData(const std::string& stageId) {
    return SHVAsset::Main().GetFromSheet<StageData>(stageId);
}

bool StageSave::IsNotExpired(const std::string& stageId, bool& notFound) {
    const std::shared_ptr<StageData> row = GetStageData(stageId);
    // A missing row and a closed window both return false; this flag tells the caller which it
    // was.
    notFound = !row;
    return IsNotExpired(row.get());
}

bool StageSave::IsNotExpired(const StageData* row) {
    if (!row) return false;
    // Copied, so the window outlives the row. It is shared by all callers and overwritten by each
    // test that has a row, so read it before testing another stage; a missing row leaves the
    // previous stage's window in place.
    lastExpire = row->expireBase;
    return lastExpire.Check();
}

bool StageSave::IsPlayable(const std::string& stageId) {
    const std::shared_ptr<StageData> row = GetStageData(stageId);
    if (!row) {
        MyLog::LogError("save stage data not found");
        return false;
    }
    // Tested first, so that `lastExpire` belongs to this stage even when a later test turns it
    // down.
    if (!IsNotExpired(row.get())) return false;
    SaveDataSecure& save = *DataStorage::currentData;
    // A limit of 0 means no limit. With a limit of 3, counts 0 to 2 may play and 3 may not; a
    // stage without a record has no clears counted.
    if (row->limit > 0) {
        const StageSave* record = save.stageSaves.Find(stageId);
        if (record && record->c >= row->limit) return false;
    }
    if (const int* energy = ChapterEnergy(save, stageId); energy && *energy <= 0) return false;
    if (!RequiredStagesCleared(row->stageReq)) return false;
    if (row->stageType == StageType::bossContinous && save.bossContinousSave.chanceLeft <= 0) {
        MyLog::LogError("boss continous false");
        return false;
    }
    return true;
}

int StageSave::GetLimit(const std::string& stageId) {
    const std::shared_ptr<StageData> row = GetStageData(stageId);
    return row ? row->limit : 0;
}

int StageSave::GetCount(const std::string& stageId) {
    const StageSave* record = DataStorage::currentData->stageSaves.Find(stageId);
    return record ? record->c : 0;
}

void StageSave::ClearStage(const std::string& stageId) {
    const std::shared_ptr<StageData> row = GetStageData(stageId);
    if (!row) return;
    SaveDataSecure& save = *DataStorage::currentData;
    // Spent before the period test, so stages without a period cost energy too. Nothing here stops
    // at 0: IsPlayable has to be asked before the attempt.
    if (int* energy = ChapterEnergy(save, stageId)) *energy -= 1;
    if (row->limitType == RecycleTime::none) return;
    // Added with a count of 0, so that the lookup below cannot return null.
    if (!save.stageSaves.Contains(stageId)) save.stageSaves.Add(stageId, StageSave{});
    save.stageSaves.Find(stageId)->c += 1;
}

void StageSave::ClearEmptyStageResult() {
    DataStorage::currentData->stageResults.EraseIf(
        [](const std::string&, const std::vector<float>& times) { return times.empty(); });
}

void StageSave::ClearEmptyStageSave() {
    DataStorage::currentData->stageSaves.EraseIf([](const std::string& id, const StageSave& record) {
        if (record.c == 0) return true;
        // A count of a stage that no longer has a row limits nothing, so dropping it loses nothing.
        const std::shared_ptr<StageData> row = GetStageData(id);
        // ClearStage does not count stages without a period, so a record of one serves no purpose.
        return !row || row->limitType == RecycleTime::none;
    });
}
