/*
 * Checks the bear pass from its table and reward rules up to its windows, and the season dates
 * over ten years. Progress lives in two places: the points are an inventory item from which the
 * rank follows, and bearPassSave holds the season, the type of pass and how far both tracks were
 * claimed. The fixture sets the points, spawns the windows and reads their reward rows. Starting
 * points and the season record are set before a window opens, because opening already checks and
 * shows them.
 */
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "liveops/pass/BattlePassData.h"
#include "liveops/pass/BearPassRankWindow.h"
#include "liveops/pass/BearPassWindow.h"
#include "liveops/pass/RewardGroup.h"
#include "liveops/quests/QuestSystem.h"
#include "liveops/signin/DailySignInData.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemReward.h"
#include "progression/inventory/ItemSlotPref.h"
#include "support/Game.h"
#include "support/Install.h"
#include "support/SheetRows.h"

namespace {

class SeasonPass : public HubTest {
protected:
    // Bound to the live save, so what a window changes can be read here at once.
    SaveDataSecure& save = *DataStorage::currentData;

    void SetPoints(int points) {
        // Adds the difference, which may be negative, so the quantity ends at points whatever was
        // held: going from 5000 to 150 adds -4850.
        Inventory::AddItem(BearPassWindow::pointItemId, points - Inventory::GetItemQty(BearPassWindow::pointItemId));
    }

    Ref<BearPassWindow> OpenPassWindow() {
        const Ref<SceneObject> window = game.SpawnXml(R"(<Object template="templates/liveops/Pass Window" />)");
        game.Step(2);
        return window->GetComponent<BearPassWindow>();
    }

    /// The reward row of a rank on the free track ("Free Track") or the elite one.
    static RewardGroup& Row(BearPassWindow& window, const std::string& track, int index) {
        // The index counts from 0, so rank 10 is index 9. The returned row belongs to the window
        // and must not be used after the window is destroyed.
        const Ref<SceneObject> rows = window.Self().Find("Frame/Body/Page/Tracks/Ranks/Viewport/Content/" + track);
        return *rows->Child(index).GetComponent<RewardGroup>();
    }

    static bool Ready(const RewardGroup& row) {
        // Looks at the first reward alone, so the row must hold at least one.
        return row.button->Self().IsActive() && row.itemRewards[0]->glow->IsActive();
    }

    Ref<BearPassRankWindow> OpenRankWindow() {
        const Ref<SceneObject> window = game.SpawnXml(R"(<Object template="templates/liveops/Pass Rank Window" />)");
        game.Step();
        return window->GetComponent<BearPassRankWindow>();
    }
};

}  // namespace

TEST_F(SeasonPass, TheShippedSeasonHasThirtyRanksAndASkinForTheSpecialPass) {
    const auto rows = SHVAsset::Main().GetSheet<BattlePassData>();
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_GE(rows[0]->bp_id, 1);
    EXPECT_EQ(Inventory::GetItem(rows[0]->rewardSpecial)->itemCategory, ItemCategory::skin);
    const ItemData& points = *Inventory::GetItem(BearPassWindow::pointItemId)->itemData;
    // Thirty ranks at 300 points each need 9000, so the item must be able to hold that many, and a
    // periodic reset would wipe progress in mid-season.
    EXPECT_GE(points.maxQty, 9000);
    EXPECT_EQ(points.reset, RecycleTime::none);
}

TEST_F(SeasonPass, PointsPastTheLastRankPayEveryRankOnceAndNoMore) {
    // The record carries the season of the table, so the window keeps it instead of starting the
    // pass anew; type 1 opens the elite track as well.
    save.bearPassSave = {.currentId = SHVAsset::Main().GetFromSheet<BattlePassData>(0)->bp_id, .bpType = 1};
    SetPoints(40 * BearPassWindow::pointNeededPerLevel);
    EXPECT_EQ(BearPassWindow::GetCurrentRank(), 40);
    EXPECT_EQ(BearPassWindow::GetReachedRank(), 30);

    // The last two arguments bound the ranks to pay. Going from 0 to 40 pays the same as 0 to 30,
    // and 30 to 40 pays nothing, since the table ends at 30.
    const std::vector<ItemQty> all = BearPassWindow::CalculateReward(0, 0, 30);
    EXPECT_EQ(BearPassWindow::CalculateReward(0, 0, 40), all);
    EXPECT_TRUE(BearPassWindow::CalculateReward(1, 30, 40).empty());

    const Ref<SceneObject> window = game.SpawnXml(R"(<Object template="templates/liveops/Pass Window" />)");
    game.Step(2);
    window->GetComponent<BearPassWindow>()->Claim();
    // The claims stop at 30, the end of the table, and not at the 40 that the points would give.
    EXPECT_EQ(save.bearPassSave.claim1, 30);
    EXPECT_EQ(save.bearPassSave.claim2, 30);
    EXPECT_FALSE(window->Find("Frame/Body/Page/Footer/Claim")->IsActive());
}

TEST_F(SeasonPass, ReachedRanksGlowAndALateEliteUpgradeClaimsOnlyTheEliteTrack) {
    // Enough for rows 0 to 2 on the free track; the elite rows stay locked while no pass is held.
    SetPoints(3 * BearPassWindow::pointNeededPerLevel);
    const Ref<BearPassWindow> window = OpenPassWindow();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Ready(Row(*window, "Free Track", i)), i < 3) << i;
        EXPECT_FALSE(Ready(Row(*window, "Elite Track", i))) << i;
        EXPECT_TRUE(Row(*window, "Elite Track", i).itemRewards[0]->locked->IsActive()) << i;
    }
    window->Claim();
    game.Run(1);
    EXPECT_EQ(save.bearPassSave.claim1, 3);
    EXPECT_TRUE(Row(*window, "Free Track", 2).itemRewards[0]->claimed->IsActive());
    EXPECT_FALSE(Ready(Row(*window, "Free Track", 2)));

    // The free track already stands at 3, so what is paid from here on comes from the elite track.
    BearPassWindow::BuyBP(1);
    const int quivlets = Inventory::GetItemQty("quivlet_t1");
    const int stella = Inventory::GetItemQty("stella");
    // Index 1 is rank 2, yet its button claims all that is owed: claim2 goes to 3, not 2.
    RewardGroup& elite = Row(*window, "Elite Track", 1);
    EXPECT_TRUE(Ready(elite));
    EXPECT_FALSE(elite.itemRewards[0]->locked->IsActive());
    // A ready row's button claims at once for a holder of the pass.
    elite.button->Click();
    game.Run(1);
    EXPECT_EQ(save.bearPassSave.claim1, 3);
    EXPECT_EQ(save.bearPassSave.claim2, 3);
    // Ranks 2 and 3 of the table hold no elite list: three times the free reward, and the free one is not paid again.
    EXPECT_EQ(Inventory::GetItemQty("quivlet_t1"), quivlets + 15);
    EXPECT_EQ(Inventory::GetItemQty("stella"), stella + 150);
    EXPECT_FALSE(Ready(elite));
}

TEST_F(SeasonPass, TheMilestoneBesideTheTracksIsTheNextOneOutOfSightAndTheOutfitIsFeatured) {
    const Ref<BearPassWindow> window = OpenPassWindow();
    const Ref<SceneObject> milestone = window->Self().Find("Frame/Body/Page/Tracks/Milestone");
    const auto shownRank = [&] { return milestone->At("Rank").GetComponent<Label>()->Text(); };
    // Looks the slot up afresh on each call, as the milestone shows another rank after scrolling.
    const auto shownItem = [&](const std::string& spot) {
        return milestone->At(spot).GetComponentInChildren<ItemSlotPref>();
    };
    // Ranks 1 to 6 are in sight at the start.
    EXPECT_EQ(window->PreviewedRank(), 9);
    // PreviewedRank is an index from 0, so 9 goes with the label of rank 10.
    EXPECT_EQ(shownRank(), "Rank 10");
    ASSERT_TRUE(shownItem("Free Spot"));
    EXPECT_EQ(shownItem("Free Spot")->qty->Text(), "60");
    EXPECT_EQ(shownItem("Elite Spot")->qty->Text(), "2");

    // At the end no later rank is out of sight, and the preview holds the last one.
    window->Self().Find("Frame/Body/Page/Tracks/Ranks")->GetComponent<ScrollView>()->ScrollToEnd();
    game.Step(3);
    EXPECT_EQ(window->PreviewedRank(), 29);
    EXPECT_EQ(shownRank(), "Rank 30");
    // A count of one shows that the earlier preview was removed and not left under the new one.
    EXPECT_EQ(milestone->At("Free Spot").GetComponentsInChildren<RewardGroup>().size(), 1u);

    const Ref<SceneObject> featured = window->Self().Find("Frame/Body/Page/Footer/Special/Featured/View");
    game.RunUntil("the outfit's portrait", [&] { return featured->At("Portrait").IsActive(); }, 5);
    EXPECT_TRUE(featured->At("Portrait").GetComponent<Image>()->GetSprite());
    EXPECT_FALSE(featured->At("Icon").IsActive());
}

TEST_F(SeasonPass, RanksCostMuffinsProRataAndNeverMoreRanksThanTheTableHolds) {
    save.muffin = 1000;
    // A rank costs 60 muffins for 300 points, and points already held lower the price of the
    // first: 150 points leave half, so 30, and 299 leave a fifth of a muffin, which comes to 0.
    // From 26 * 300 there are 4 ranks left in the table. At 30 or beyond nothing can be bought,
    // and a change of 3 does not alter that.
    const struct {
        int points;
        int change;
        int rankToBuy;
        int price;
    } cases[] = {
        {0, -4, 1, 60},           {150, -4, 1, 30},    {299, -4, 1, 0},     {0, 0, 5, 5 * 60},
        {26 * 300, 0, 4, 4 * 60}, {30 * 300, 0, 0, 0}, {40 * 300, 0, 0, 0}, {40 * 300, 3, 0, 0},
    };
    for (const auto& c : cases) {
        SetPoints(c.points);
        const Ref<BearPassRankWindow> window = OpenRankWindow();
        // The window opens with 5 ranks chosen, or fewer if the table holds fewer, so a change of
        // -4 leaves 1.
        window->ChangeRankToBuy(c.change);
        EXPECT_EQ(window->RankToBuy(), c.rankToBuy) << c.points << " " << c.change;
        EXPECT_EQ(window->Price(), c.price) << c.points << " " << c.change;
        // Destroyed, with a frame to pass, so that the next case does not meet the old window.
        window->Self().Destroy();
        game.Step();
    }
}

TEST_F(SeasonPass, ABoughtRankLeavesThePointsAtItsStartAndTakesTheMuffins) {
    save.muffin = 100;
    SetPoints(150);
    const Ref<BearPassRankWindow> window = OpenRankWindow();
    // Takes the opening 5 down to 2. The half rank left at 150 points costs 30 and the next one
    // 60, so 90 in all. The points then stand at 600, the start of rank 2, and not at 150 + 600.
    window->ChangeRankToBuy(-3);
    ASSERT_EQ(window->RankToBuy(), 2);
    window->PurchaseRank();
    EXPECT_EQ(Inventory::GetItemQty(BearPassWindow::pointItemId), 2 * 300);
    EXPECT_EQ(save.muffin, 100 - 90);

    // Ten muffins do not pay for a full rank at 60, so the second purchase must change neither
    // muffins nor points.
    save.muffin = 10;
    window->ChangeRankToBuy(0);
    window->PurchaseRank();
    EXPECT_EQ(save.muffin, 10);
    EXPECT_EQ(Inventory::GetItemQty(BearPassWindow::pointItemId), 2 * 300);
}

TEST_F(SeasonPass, ANewSeasonStartsThePassAnewWithThePointsOfTheWeekliesAlreadyClaimed) {
    const int season = SHVAsset::Main().GetFromSheet<BattlePassData>(0)->bp_id;
    SetPoints(5000);
    save.bearPassSave = {.currentId = season - 1, .bpType = 2, .claim1 = 7, .claim2 = 7};
    // Two weeklies of 300 points each are claimed; a claimed daily pays no bear points.
    for (const char* quest : {"weekly_warmup", "weekly_boss", "daily_warmup"})
        QuestSystem::questsData.ValueOr(quest)->SetClaimed(true);
    // The record is one season old, so the pass starts again: the 5000 points are replaced by 2 *
    // 300 and not added to them.
    BearPassWindow::CheckID();
    EXPECT_EQ(Inventory::GetItemQty(BearPassWindow::pointItemId), 600);
    EXPECT_EQ(save.bearPassSave.currentId, season);
    EXPECT_EQ(save.bearPassSave.bpType, 0);
    EXPECT_EQ(save.bearPassSave.claim1, 0);
    EXPECT_EQ(save.bearPassSave.claim2, 0);

    // Within the season the record and the points stay.
    save.bearPassSave.claim1 = 2;
    // If the pass were started anew again, claim1 would come back as 0 instead of 2.
    BearPassWindow::CheckID();
    EXPECT_EQ(save.bearPassSave.claim1, 2);
    EXPECT_EQ(Inventory::GetItemQty(BearPassWindow::pointItemId), 600);
}

TEST_F(SeasonPass, TheWindowClosesSayingWhyWhenNoSeasonRunsOrTheRecordIsOfALaterSeason) {
    const int season = SHVAsset::Main().GetFromSheet<BattlePassData>(0)->bp_id;
    // Kept for the last case, where the clock is within the season and it is the record that
    // closes the window.
    const DateTime now = game.GetInstall().DeviceClock().UtcNow();
    const struct {
        DateTime clock;
        int recordSeason;
        std::string message;
    } cases[] = {
        {DateTime(2026, 11, 30, 16, 0), season, "No ongoing bear pass at the moment"},
        {DateTime(2041, 1, 1), season, "No ongoing bear pass at the moment"},
        {now, season + 1, "Can't connect to server, reopen the game with active connection and try again"},
    };
    for (const auto& c : cases) {
        // Clock and record must be set before the window opens, as opening it runs the check.
        game.GetInstall().DeviceClock().SetUtcNow(c.clock);
        save.bearPassSave = {.currentId = c.recordSeason, .claim1 = 1};
        const Ref<BearPassWindow> window = OpenPassWindow();
        EXPECT_TRUE(game.Sees(c.message)) << c.message;
        game.Run(1);
        EXPECT_FALSE(window->Self().IsActive()) << c.message;
        // A record of a later season is not taken for an old one.
        EXPECT_EQ(save.bearPassSave.currentId, c.recordSeason);
        EXPECT_EQ(save.bearPassSave.claim1, 1);
        // The window has switched itself off but still exists, so it is destroyed, and the message
        // closed, before the next case.
        window->Self().Destroy();
        game.Tap("Message/OK");
        game.Run(0.5);
    }
}

TEST_F(SeasonPass, ASeasonThatArrivesWhileTheWindowIsOpenStartsThePassAnew) {
    const int season = SHVAsset::Main().GetFromSheet<BattlePassData>(0)->bp_id;
    save.bearPassSave = {.currentId = season, .claim1 = 1};
    const Ref<BearPassWindow> window = OpenPassWindow();
    // Swaps the table under the open window for a single row of the next season, whose dates
    // include the present.
    UseMainSheet(game, "Battle Pass Data",
                 {{{"rank", "1"},
                   {"reward", "gold"},
                   {"qty", "10"},
                   {"bp_id", std::to_string(season + 1)},
                   {"start", "12/1/2026"},
                   {"expire", "12/31/2040"}}});
    window->Refresh();
    game.Run(1);
    // Here the record is older than the table, the reverse of a record from a later season, so the
    // pass starts over and the connection message must not appear.
    EXPECT_EQ(save.bearPassSave.currentId, season + 1);
    EXPECT_EQ(save.bearPassSave.claim1, 0);
    EXPECT_FALSE(game.Sees("Can't connect to server"));
    EXPECT_TRUE(window->Self().IsActive());
}

TEST(SeasonPassDates, EveryDayOfTheNextTenYearsHasASeasonAndAMonthlyCalendar) {
    Install install;
    ASSERT_TRUE(install.Launch(
        [&](Game& game) {
            game.AwaitData();
            const DateTime today = install.DeviceClock().UtcNow();
            // Ten years of 365 days plus three leap days make 3653. The end is reckoned from
            // today, which stays fixed while the device clock moves.
            for (DateTime day = today; day < today + TimeSpan::FromDays(3653); day = day + TimeSpan::FromDays(1)) {
                install.DeviceClock().SetUtcNow(day);
                // An assert, so that a gap stops the test at its first day instead of reporting
                // every later one.
                ASSERT_TRUE(BearPassWindow::GetExpireBase().Check()) << day.ToString();
                // Calendars are keyed by the number of the month, so a day in March looks up m3.
                const auto calendar = SHVAsset::Main().GetFromSheet<DailySignInData>("m" + std::to_string(day.Month()));
                ASSERT_TRUE(calendar) << day.ToString();
                // The shortest month has 28 days, so no calendar may hold fewer values.
                EXPECT_GE(calendar->values.size(), 28u);
            }
        },
        Game::NoScene()));
}
