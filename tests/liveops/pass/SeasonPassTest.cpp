#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "liveops/pass/BattlePassData.h"
#include "liveops/pass/BearPassRankWindow.h"
#include "liveops/pass/BearPassWindow.h"
#include "liveops/signin/DailySignInData.h"
#include "platform/scene/SceneObject.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"
#include "support/Install.h"

namespace {

class SeasonPass : public HubTest {
protected:
    SaveDataSecure& save = *DataStorage::currentData;

    void SetPoints(int points) {
        Inventory::AddItem(BearPassWindow::pointItemId, points - Inventory::GetItemQty(BearPassWindow::pointItemId));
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
    EXPECT_GE(points.maxQty, 9000);
    EXPECT_EQ(points.reset, RecycleTime::none);
}

TEST_F(SeasonPass, PointsPastTheLastRankPayEveryRankOnceAndNoMore) {
    save.bearPassSave = {.currentId = SHVAsset::Main().GetFromSheet<BattlePassData>(0)->bp_id, .bpType = 1};
    SetPoints(40 * BearPassWindow::pointNeededPerLevel);
    EXPECT_EQ(BearPassWindow::GetCurrentRank(), 40);
    EXPECT_EQ(BearPassWindow::GetReachedRank(), 30);

    const std::vector<ItemQty> all = BearPassWindow::CalculateReward(0, 0, 30);
    EXPECT_EQ(BearPassWindow::CalculateReward(0, 0, 40), all);
    EXPECT_TRUE(BearPassWindow::CalculateReward(1, 30, 40).empty());

    const Ref<SceneObject> window = game.SpawnXml(R"(<Object template="templates/liveops/Pass Window" />)");
    game.Step(2);
    window->GetComponent<BearPassWindow>()->Claim();
    EXPECT_EQ(save.bearPassSave.claim1, 30);
    EXPECT_EQ(save.bearPassSave.claim2, 30);
    EXPECT_FALSE(window->Find("Frame/Body/Page/Actions/Claim")->IsActive());
}

TEST_F(SeasonPass, RanksCostMuffinsProRataAndNeverMoreRanksThanTheTableHolds) {
    save.muffin = 1000;
    const struct {
        int points;
        int change;
        int rankToBuy;
        int price;
    } cases[] = {
        {0, -4, 1, 60},
        {150, -4, 1, 30},
        {299, -4, 1, 0},
        {0, 0, 5, 5 * 60},
        {26 * 300, 0, 4, 4 * 60},
        {30 * 300, 0, 0, 0},
        {40 * 300, 0, 0, 0},
        {40 * 300, 3, 0, 0},
    };
    for (const auto& c : cases) {
        SetPoints(c.points);
        const Ref<BearPassRankWindow> window = OpenRankWindow();
        window->ChangeRankToBuy(c.change);
        EXPECT_EQ(window->RankToBuy(), c.rankToBuy) << c.points << " " << c.change;
        EXPECT_EQ(window->Price(), c.price) << c.points << " " << c.change;
        window->Self().Destroy();
        game.Step();
    }
}

TEST_F(SeasonPass, ABoughtRankLeavesThePointsAtItsStartAndTakesTheMuffins) {
    save.muffin = 100;
    SetPoints(150);
    const Ref<BearPassRankWindow> window = OpenRankWindow();
    window->ChangeRankToBuy(-3);
    ASSERT_EQ(window->RankToBuy(), 2);
    window->PurchaseRank();
    EXPECT_EQ(Inventory::GetItemQty(BearPassWindow::pointItemId), 2 * 300);
    EXPECT_EQ(save.muffin, 100 - 90);

    save.muffin = 10;
    window->ChangeRankToBuy(0);
    window->PurchaseRank();
    EXPECT_EQ(save.muffin, 10);
    EXPECT_EQ(Inventory::GetItemQty(BearPassWindow::pointItemId), 2 * 300);
}

TEST(SeasonPassDates, EveryDayOfTheNextTenYearsHasASeasonAndAMonthlyCalendar) {
    Install install;
    ASSERT_TRUE(install.Launch(
        [&](Game& game) {
            game.AwaitData();
            const DateTime today = install.DeviceClock().UtcNow();
            for (DateTime day = today; day < today + TimeSpan::FromDays(3653); day = day + TimeSpan::FromDays(1)) {
                install.DeviceClock().SetUtcNow(day);
                ASSERT_TRUE(BearPassWindow::GetExpireBase().Check()) << day.ToString();
                const auto calendar =
                    SHVAsset::Main().GetFromSheet<DailySignInData>("m" + std::to_string(day.Month()));
                ASSERT_TRUE(calendar) << day.ToString();
                EXPECT_GE(calendar->values.size(), 28u);
            }
        },
        Game::NoScene()));
}
