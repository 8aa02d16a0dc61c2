/*
 * Checks the rules that decide whether a stage may be played: limits, energy, required clears,
 * expiry and the chances of the boss rush. The fixture first adds small rows of its own; each test
 * then edits the save directly, or clears a stage through StageSave, and asks again. No test here
 * opens a stage, so the answers come from the rows, the save and the date alone.
 */
#include "data/save/PeriodResets.h"
#include "stages/StageFixture.h"

namespace {

/// Play records against rows of the test's own.
class StageRecords : public StageFixture {
protected:
    StageRecords() {
        // LIM-1 and LIM-2 both have a limit, but only the first has a period. HCL-9 and SLN-9
        // carry nothing but an id, so the energy they ask for can follow only from that id.
        AddStageRows({
            Json::Object({{"id", "LIM-1"}, {"limitType", "daily"}, {"limit", "3"}}),
            Json::Object({{"id", "LIM-2"}, {"limit", "2"}}),
            Json::Object({{"id", "HCL-9"}}),
            Json::Object({{"id", "SLN-9"}}),
            Json::Object({{"id", "REQ-1"}, {"stageReq", "9-1,LIM-2"}}),
            Json::Object({{"id", "RSH-1"}, {"stageType", "bossContinous"}}),
            Json::Object({{"id", "OLD-1"}, {"expire", "1/31/2020"}}),
        });
    }

    static SaveDataSecure& Save() { return *DataStorage::currentData; }
};

}  // namespace

TEST_F(StageRecords, APlayLimitCountsClearsOnlyForAStageWithAPeriod) {
    for (int clear = 0; clear < 3; ++clear) {
        EXPECT_TRUE(StageSave::IsPlayable("LIM-1")) << clear;
        StageSave::ClearStage("LIM-1");
    }
    EXPECT_EQ(StageSave::GetCount("LIM-1"), 3);
    EXPECT_EQ(StageSave::GetLimit("LIM-1"), 3);
    EXPECT_FALSE(StageSave::IsPlayable("LIM-1"));
    // The daily reset makes the stage playable again after 3 clears out of 3.
    PeriodResets::TimeChange(Save(), RecycleTime::daily);
    EXPECT_TRUE(StageSave::IsPlayable("LIM-1"));

    // Without a period the limit is asked, but never reached.
    for (int clear = 0; clear < 4; ++clear) StageSave::ClearStage("LIM-2");
    EXPECT_EQ(StageSave::GetCount("LIM-2"), 0);
    EXPECT_TRUE(StageSave::IsPlayable("LIM-2"));
}

TEST_F(StageRecords, OnlyAClearSpendsTheEnergyOfItsChapter) {
    // One unit for HCL-9 and none for SLN-9. Asking whether a stage is playable spends nothing;
    // the clear below takes the one unit.
    Save().energyBlueprint = 1;
    Save().energyTalent = 0;
    EXPECT_TRUE(StageSave::IsPlayable("HCL-9"));
    EXPECT_FALSE(StageSave::IsPlayable("SLN-9"));
    StageSave::ClearStage("HCL-9");
    EXPECT_EQ(Save().energyBlueprint, 0);
    EXPECT_FALSE(StageSave::IsPlayable("HCL-9"));
    // LIM-2 draws on neither energy, so its clear must leave both at 0 and not push them below.
    StageSave::ClearStage("LIM-2");
    EXPECT_EQ(Save().energyBlueprint, 0);
    EXPECT_EQ(Save().energyTalent, 0);
}

TEST_F(StageRecords, EveryRequiredStageMustBeClearedOnEasyOrHarder) {
    EXPECT_FALSE(StageSave::IsPlayable("REQ-1"));
    // The list holds one time per difficulty, easiest first, and 0 means not cleared. {0, 42} is
    // therefore a clear on normal alone, which is enough for 9-1, while LIM-2 is still missing.
    Save().stageResults.Add("9-1", {0, 42});
    EXPECT_FALSE(StageSave::IsPlayable("REQ-1"));
    Save().stageResults.Add("LIM-2", {30});
    EXPECT_TRUE(StageSave::IsPlayable("REQ-1"));
}

TEST_F(StageRecords, MissingExpiredAndSpentStagesAreNotPlayable) {
    game.errors.Expect("save stage data not found");
    EXPECT_FALSE(StageSave::IsPlayable("NONE-1"));
    bool notFound = false;
    EXPECT_FALSE(StageSave::IsNotExpired("NONE-1", notFound));
    EXPECT_TRUE(notFound);
    EXPECT_EQ(StageSave::GetLimit("NONE-1"), 0);

    // notFound is still true from the missing stage, so this call has to set it back to false
    // itself. That flag is what tells an expired row from an absent one.
    EXPECT_FALSE(StageSave::IsNotExpired("OLD-1", notFound));
    EXPECT_FALSE(notFound);
    EXPECT_EQ(StageSave::lastExpire.expire.Year(), 2020);
    EXPECT_FALSE(StageSave::IsPlayable("OLD-1"));

    EXPECT_TRUE(StageSave::IsPlayable("RSH-1"));
    // The rush is refused once no chance is left, though its row has no limit.
    Save().bossContinousSave.chanceLeft = 0;
    game.errors.Expect("boss continous false");
    EXPECT_FALSE(StageSave::IsPlayable("RSH-1"));
}

TEST_F(StageRecords, TheCleanUpsDropOnlyEntriesThatSayNothing) {
    Save().stageResults.Add("LIM-1", {});
    Save().stageResults.Add("LIM-2", {12});
    // Only LIM-1 has both a period and a count above zero, so it alone stays. HCL-9 counts 0,
    // LIM-2 has no period to count in, and GONE-1 has no row.
    Save().stageSaves.Add("LIM-1", {2});
    Save().stageSaves.Add("HCL-9", {0});
    Save().stageSaves.Add("LIM-2", {2});
    Save().stageSaves.Add("GONE-1", {1});
    StageSave::ClearEmptyStageResult();
    StageSave::ClearEmptyStageSave();
    EXPECT_FALSE(Save().stageResults.Contains("LIM-1"));
    EXPECT_TRUE(Save().stageResults.Contains("LIM-2"));
    EXPECT_TRUE(Save().stageSaves.Contains("LIM-1"));
    EXPECT_FALSE(Save().stageSaves.Contains("HCL-9"));
    EXPECT_FALSE(Save().stageSaves.Contains("LIM-2"));
    EXPECT_FALSE(Save().stageSaves.Contains("GONE-1"));
}
