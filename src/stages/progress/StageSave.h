#pragma once

#include <memory>
#include <string>

#include "data/time/ExpireBase.h"
#include "platform/core/types/Type.h"

struct StageData;

/// How often a stage with a play limit was cleared in the current period, and the tests that every start button of
/// the game asks before a stage may be played. None of them saves: the caller's flow does.
struct StageSave {
    static void Describe(Type<StageSave>& type);
    /// The row, or null.
    static std::shared_ptr<StageData> GetStageData(const std::string& stageId);

    /// Whether the stage's date window is open; `notFound` says that the stage has no row.
    static bool IsNotExpired(const std::string& stageId, bool& notFound);
    /// False for no row. Keeps the window in `lastExpire`.
    static bool IsNotExpired(const StageData* row);
    /// Open, under its play limit, with energy for its chapter, its required stages cleared and, for the boss rush,
    /// a chance left.
    static bool IsPlayable(const std::string& stageId);
    /// Clears allowed a period; 0 for a stage without a row.
    static int GetLimit(const std::string& stageId);
    /// Clears counted in the current period.
    static int GetCount(const std::string& stageId);
    /// What a clear costs: a ticket of its chapter's energy, and a count against its play limit. A lost or abandoned
    /// attempt costs nothing.
    static void ClearStage(const std::string& stageId);
    /// Drops the best-time lists that hold nothing.
    static void ClearEmptyStageResult();
    /// Drops the counts that are 0, and those of stages whose play is not limited by period.
    static void ClearEmptyStageSave();

    /// The window of the stage that `IsNotExpired` tested last, which shows when a locked stage opens.
    static inline ExpireBase lastExpire;

    int c = 0;
};
