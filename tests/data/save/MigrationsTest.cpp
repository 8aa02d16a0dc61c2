/*
 * Drives old, damaged, refused and unwritable records through the migrations, repairs, period
 * resets, loads and saves, and compares the record or its stored text afterwards. Tests of the
 * migrations alone work on records built by OldRecord, while those that go through DataStorage,
 * Inventory or the clock's events change the record in use. A failed load and a failed write are
 * told apart by what a later save does: the first blocks it, the second does not.
 */
#include <csignal>

#include <sys/resource.h>

#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/save/SaveMigrations.h"
#include "data/save/SaveStore.h"
#include "data/time/OnlineTime.h"
#include "platform/core/Lists.h"
#include "platform/services/AppSettings.h"
#include "platform/storage/StoredSettings.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Migrations = HubTest;

namespace {

/// What each migration touches, as an old record holds it.
std::shared_ptr<SaveDataSecure> OldRecord(const std::string& lastVersion, bool prologueDone = true) {
    // The amounts are set high enough that a cut shows: gold falls from 2,000,000 to 1,000,000 or
    // 100,000, muffins from 5000 to 4000. Both versions are set alike, so that the record does not
    // count as one of a later release.
    auto save = SaveDataSecure::New();
    save->lastVersion = lastVersion;
    save->highestVersion = lastVersion;
    save->prologueDone = prologueDone;
    save->gold = 2'000'000;
    save->muffin = 5000;
    save->ownedItems = {{"quivlet_t1", 250}, {"stella", 100}, {"forgotten_item", 300}};
    save->cooldownOffers = {"limited_gacha_pack", "starter_pack"};
    save->offersShownDate["limited_gacha_pack"] = DateTime(2024, 1, 1);
    save->saveQuests["event_balap_karung_clear_2"] = {};
    save->stageResults["Balap Karung-3"] = {10};
    save->stageResults["TH-7"] = {10};
    save->generatorGachas["unlock_vuvoru"].guaranteeCount = 40;
    return save;
}

}  // namespace

TEST_F(Migrations, EachRunsForTheRecordsOlderThanItsVersion) {
    // The first four flags after prologueDone are true where the old entry outlives the migration;
    // betaTester tells whether the record gets that mark. The numbers are the amounts left
    // afterwards.
    struct Case {
        std::string lastVersion;
        bool prologueDone;
        bool gachaPack, sackRace, chapterTH, vuvoruPity, betaTester;
        int gold, muffin, quivlets;
    };
    // The rows go from new to old and the losses add up, since an older record passes through more
    // migrations. A record of 1.8.9 loses nothing, 1.8.8 loses the gacha pack, 1.8.7 the sack race
    // as well, and 1.0.7 also has its quivlets cut from 250 to 100. The last two rows differ in
    // the finished prologue too, and just the one with it becomes a tester's.
    const Case cases[] = {
        {"1.8.9", true, true, true, true, true, false, 2'000'000, 5000, 250},
        {"1.8.8", true, false, true, true, true, false, 2'000'000, 5000, 250},
        {"1.8.7", true, false, false, true, true, false, 2'000'000, 5000, 250},
        {"1.6.9", true, false, false, false, true, false, 2'000'000, 5000, 250},
        {"1.3.4", true, false, false, false, false, false, 2'000'000, 5000, 250},
        {"1.0.7", true, false, false, false, false, false, 2'000'000, 5000, 100},
        {"1.0.5", true, false, false, false, false, false, 1'000'000, 4000, 100},
        {"", true, false, false, false, false, true, 100'000, 4000, 100},
        {"0.9", false, false, false, false, false, false, 1'000'000, 4000, 100},
    };
    for (const Case& expected : cases) {
        const auto save = OldRecord(expected.lastVersion, expected.prologueDone);
        const bool mustSave = SaveMigrations::Migrate(*save);
        const std::string label = "from \"" + expected.lastVersion + "\"";
        EXPECT_EQ(Lists::Contains(save->cooldownOffers, "limited_gacha_pack"), expected.gachaPack) << label;
        EXPECT_EQ(save->offersShownDate.Contains("limited_gacha_pack"), expected.gachaPack) << label;
        EXPECT_EQ(save->saveQuests.Contains("event_balap_karung_clear_2"), expected.sackRace) << label;
        EXPECT_EQ(save->stageResults.Contains("Balap Karung-3"), expected.sackRace) << label;
        EXPECT_EQ(save->stageResults.Contains("TH-7"), expected.chapterTH) << label;
        EXPECT_EQ(save->generatorGachas.At("unlock_vuvoru").guaranteeCount == 40, expected.vuvoruPity) << label;
        EXPECT_EQ(save->betaTester, expected.betaTester) << label;
        // In these cases Migrate asks for a save exactly when it has just marked the record as a
        // beta tester's.
        EXPECT_EQ(mustSave, expected.betaTester) << label;
        EXPECT_EQ(save->gold, expected.gold) << label;
        EXPECT_EQ(save->muffin, expected.muffin) << label;
        EXPECT_EQ(save->ownedItems.At("quivlet_t1"), expected.quivlets) << label;
        // An amount of 300 stays whole even where the 250 quivlets are cut, so the cut does not
        // reach every item above 100.
        EXPECT_EQ(save->ownedItems.At("forgotten_item"), 300) << label;
    }

    // A record that bears the mark already is not marked again: no save is asked for, and the gold
    // stops at 1,000,000 instead of falling to 100,000.
    const auto tester = OldRecord("");
    tester->betaTester = true;
    EXPECT_FALSE(SaveMigrations::Migrate(*tester));
    EXPECT_EQ(tester->gold, 1'000'000);
}

TEST_F(Migrations, ARecordOfALaterReleaseIsRefused) {
    const auto later = OldRecord("1.0.0");
    // The last version is old here, so the refusal can come from the highest version alone.
    later->highestVersion = "99.0";
    EXPECT_THROW(std::ignore = SaveMigrations::Migrate(*later), SaveMigrations::LaterRelease);
    const auto unmarked = OldRecord("1.8.2");
    // An empty highest version is no ground for refusal; it is filled in from the last version.
    unmarked->highestVersion.clear();
    std::ignore = SaveMigrations::Migrate(*unmarked);
    EXPECT_EQ(unmarked->highestVersion, "1.8.2");
}

TEST_F(Migrations, EveryRecordIsRepairedAndMarkedAsLoadedByThisRelease) {
    SaveDataSecure& save = *DataStorage::currentData;
    save.stageResults["MR-15"] = {80};
    save.plantSaves.resize(2);
    // The list is shorter than the four slots a record must have. Repair has to lengthen it
    // without moving or losing the plant in slot 1.
    save.plantSaves[1] = PlantSave{"carrot_seed", DateTime(2027, 1, 2)};
    save.gachaID = 0;
    save.highestVersion = "1.0.0";
    SaveMigrations::Repair(save);
    // The second pass shows that repairing is repeatable: the hat for the cleared stage is still
    // held once, not twice.
    SaveMigrations::Repair(save);
    EXPECT_EQ(Inventory::GetItemQty("agent_r_hat"), 1);
    ASSERT_EQ(save.plantSaves.size(), 4u);
    EXPECT_EQ(save.plantSaves[1]->id, "carrot_seed");
    EXPECT_FALSE(save.plantSaves[2]);
    EXPECT_GT(save.gachaID, 0);
    EXPECT_EQ(save.lastVersion, AppSettings::Version());
    EXPECT_EQ(save.highestVersion, AppSettings::Version());
    // The last version is overwritten at each repair, but the highest one may only rise, so 99.0
    // stays.
    save.highestVersion = "99.0";
    SaveMigrations::Repair(save);
    EXPECT_EQ(save.highestVersion, "99.0");
}

TEST_F(Migrations, EachPeriodClearsWhatBelongsToIt) {
    SaveDataSecure& save = *DataStorage::currentData;
    save.ownedItems["sun_ticket"] = 5;
    save.ownedItems["trail_ticket"] = 4;
    // The three tickets stand for three fates: one goes with the day, one with the week, and the
    // last stays in the counts after the day's reset. Four trail tickets are held against a count
    // of 3, yet the week takes all four.
    save.limitedItemCount = {{"sun_ticket", 5}, {"trail_ticket", 3}, {"gone_ticket", 2}};
    save.stageSaves = {{"GR-1", {2}}, {"CV-1", {1}}, {"OLD-1", {3}}};
    // One energy starts below its limit and one above it, to show that the reset sets the value
    // rather than adding to it: 0 becomes 3, and 9 comes down to the event maximum.
    save.energyBlueprint = 0;
    save.energyEvent = 9;
    save.muffinDaily = save.annShown = true;
    save.survivalWavePassed["GLD"] = 4;
    save.charactersProgress.At("Rado").bondCount = 7;
    save.charactersProgress.At("Zod").patCount = 2;

    // The handlers have run by the time Raise returns, so the record can be checked at once
    // without stepping the game.
    OnlineTime::OnDayChange.Raise();
    EXPECT_EQ(save.ownedItems.At("sun_ticket"), 0);
    EXPECT_EQ(save.ownedItems.At("trail_ticket"), 4);
    EXPECT_THAT(save.limitedItemCount, ElementsAre(testing::Pair("trail_ticket", 3), testing::Pair("gone_ticket", 2)));
    EXPECT_FALSE(save.stageSaves.Contains("GR-1"));
    EXPECT_TRUE(save.stageSaves.Contains("CV-1"));
    EXPECT_TRUE(save.stageSaves.Contains("OLD-1"));
    EXPECT_EQ(save.energyBlueprint, 3);
    EXPECT_EQ(save.energyTalent, 3);
    EXPECT_EQ(save.energyEvent, GlobalReferences::Instance().maxEnergyEvent);
    EXPECT_FALSE(save.muffinDaily || save.annShown);
    EXPECT_THAT(save.survivalWavePassed, IsEmpty());
    EXPECT_EQ(save.charactersProgress.At("Rado").bondCount, 0);
    EXPECT_EQ(save.charactersProgress.At("Zod").patCount, 0);

    // The week's event is raised by itself and clears what the day's left standing, the CV-1 run
    // and the trail tickets.
    OnlineTime::OnWeekChange.Raise();
    EXPECT_EQ(save.ownedItems.At("trail_ticket"), 0);
    EXPECT_FALSE(save.stageSaves.Contains("CV-1"));
    EXPECT_FALSE(save.limitedItemCount.Contains("trail_ticket"));
}

TEST_F(Migrations, ALoadThatFailsHalfwayKeepsTheStoredRecordAsItIs) {
    DataStorage::currentData->gold = 4321;
    DataStorage::Save();
    const std::string stored = StoredSettings::GetString(SaveStore::key);

    game.errors.Expect("Error load save: the card store broke");
    // The handler throws after the stored text has been read, so the load breaks off when the
    // record is only partly set up.
    DataStorage::onAfterLoad.Subscribe(DataStorage::instance.Get(),
                                       [] { throw std::runtime_error("the card store broke"); });
    EXPECT_FALSE(DataStorage::Load());
    DataStorage::currentData->gold = 1;
    // After the failed load this save must write nothing. Otherwise a half-loaded record, here
    // with 1 gold, would replace the good one with 4321.
    DataStorage::Save();
    EXPECT_EQ(StoredSettings::GetString(SaveStore::key), stored);
    game.Run(0.5);
    EXPECT_TRUE(game.Sees("Your progress cannot be saved."));
}

TEST_F(Migrations, AHandedOverRecordThatIsRefusedLeavesTheRecordInUse) {
    DataStorage::currentData->gold = 4321;
    game.errors.Expect("Error load save: version error");
    const auto later = SaveDataSecure::New();
    later->highestVersion = "99.0";
    EXPECT_FALSE(DataStorage::Load(later));
    ASSERT_TRUE(DataStorage::currentData);
    EXPECT_EQ(DataStorage::GetGold(), 4321);
    // Unlike a failed load from the device, a refused handed-over record does not block saving:
    // the record in use is still whole, so it is written as usual.
    DataStorage::Save();
    EXPECT_THAT(StoredSettings::GetString(SaveStore::key), testing::HasSubstr(R"("gold": "4321")"));
}

TEST_F(Migrations, ClearedStagesGiveBackTheUnlocksOfTheirFirstDropsOrAllOfThemBefore160) {
    SaveDataSecure& save = *DataStorage::currentData;
    // The stages cover a plain clear, one that unlocks the hat, one under the made-up id GONE-1,
    // and one listed without any result.
    save.stageResults = {{"1-1", {31}}, {"MR-15", {90}}, {"GONE-1", {5}}, {"CV-1", {}}};
    save.lastVersion = save.highestVersion = "1.8.0";
    std::ignore = SaveMigrations::Migrate(save);
    // From 1.8.0 on just the unlock is given back; gold and muffins keep their starting amounts,
    // which the sums further down build on.
    EXPECT_EQ(save.gold, 500);
    EXPECT_EQ(save.muffin, 0);
    EXPECT_EQ(Inventory::GetItemQty("agent_r_hat"), 1);
    std::ignore = SaveMigrations::Migrate(save);
    EXPECT_EQ(Inventory::GetItemQty("agent_r_hat"), 1);

    save.lastVersion = "1.5.9";
    std::ignore = SaveMigrations::Migrate(save);
    // The hat is held already, and an Epic one sells for 3000.
    EXPECT_EQ(save.gold, 500 + 200 + 3000);
    EXPECT_EQ(save.muffin, 30 + 100);
    EXPECT_EQ(Inventory::GetItemQty("agent_r_hat"), 1);
    EXPECT_EQ(Inventory::GetItemQty("trail_ticket"), 0);
}

TEST_F(Migrations, ASaveThatCannotBeWrittenIsToldAndTheLastOneKept) {
    DataStorage::Save();
    const std::string stored = StoredSettings::GetString(SaveStore::key);
    game.errors.Allow("settings.db");

    // One text of 400,000 characters makes the record larger than the file limit of 200,000 bytes
    // set below, so the write must fail.
    DataStorage::currentData->conversationsWatched.push_back(std::string(400'000, 'x'));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit is lowered. The hard one is kept, because a process without privileges
    // could not raise it again.
    const rlimit small{200'000, usual.rlim_max};
    // Crossing the limit sends this signal, which by default ends the process; once it is ignored,
    // the write returns an error that the save can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    DataStorage::Save();
    // The limit holds for every file the process writes, so it is lifted before the screenshot and
    // the later save.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(StoredSettings::GetString(SaveStore::key), stored);
    game.Run(0.5);
    EXPECT_TRUE(game.Sees("Your progress cannot be saved."));
    game.Screenshot("data/save cannot be written");
    game.Tap("OK");
    DataStorage::currentData->conversationsWatched.pop_back();
    DataStorage::currentData->gold = 612;
    // With the long text removed the next save goes through, so one failed write does not stop
    // saving for good.
    DataStorage::Save();
    EXPECT_THAT(StoredSettings::GetString(SaveStore::key), testing::HasSubstr(R"("gold": "612")"));
}
