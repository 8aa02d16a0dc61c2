/*
 * Checks the farm's plots and worms: buying plots, planting, growth on screen and how a plot
 * behaves when the local idea of the time disagrees with the server's. Most tests use the fixture,
 * which walks into the Farm Area and keeps its controller; the worm count is a plain calculation
 * and needs no game. Planting goes through a static method that works on the plot in
 * FarmController::plantId, so a test sets that index first. Plots count from 0 in code and from 1
 * in scene names.
 */
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "hub/farm/FarmController.h"
#include "hub/farm/PlantSpecs.h"
#include "hub/lodge/LodgeController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

class Farm : public testing::Test {
protected:
    Farm() {
        game.AwaitData();
        UIFunctions::GoToSceneStatic("Lodge");
        Journeys::AwaitScene(game, "Lodge");
        LodgeController::instance->ChangeArea("Farm Area");
        // Gives the change of area time to finish before the controller is looked up.
        game.Run(1.5);
        farm = World::FindComponent<FarmController>();
    }

    static SaveDataSecure& Save() { return *DataStorage::currentData; }

    Game game{Game::NoScene()};
    Ref<FarmController> farm;
};

}  // namespace

TEST(FarmWorms, GrowWithTheTimeInLongerAndLongerSteps) {
    struct Case {
        float seconds;
        double roll;
        int worms;
    };
    // Whole worms come at 3600, 10800, 25200 and 46800 seconds, each step two hours longer than
    // the last after the first. Time inside a step becomes the chance of one more: 5400 seconds is
    // 1800 of the 7200 in the second step, or 0.25, so a roll of 0.25 adds a worm and 0.26 does
    // not. Likewise 1800 of 3600 gives 0.5.
    for (const Case& c : {Case{3600, 0.99, 1}, Case{5400, 0.25, 2}, Case{5400, 0.26, 1}, Case{10800, 0.99, 2},
                          Case{25200, 0.99, 3}, Case{46800, 0.99, 4}, Case{1800, 0.5, 1}, Case{1800, 0.51, 0},
                          Case{45, 0.99, 0}}) {
        EXPECT_EQ(FarmController::WormCount(c.seconds, c.roll), c.worms) << c.seconds << " s, roll " << c.roll;
    }
}

TEST_F(Farm, ATapOnEitherLockedPlotOffersTheNextOneAndBuyingItMakesPlotThreeUsable) {
    Inventory::AddItem("stella", 100);
    const int stella = Inventory::GetItemQty("stella");
    // Index 3 is the fourth plot and 2 the third; the farther one is tapped first to show that the
    // offer does not depend on which is chosen.
    for (const int plot : {3, 2}) {
        farm->PlantInteract(plot);
        game.Run(0.5);
        EXPECT_TRUE(game.Sees("Clear another plot for your seeds?"));
        EXPECT_TRUE(game.Sees("60")) << "the first plot's price, whichever is tapped";
    }
    game.Tap("Buy Plot Window/Frame/Body/Answers/Buy");
    game.Run(0.5);
    // Counts the plots bought, not those usable; with one bought, the sign on Plot 3 goes and the
    // one on Plot 4 stays.
    EXPECT_EQ(Save().farmPlots, 1);
    EXPECT_EQ(Inventory::GetItemQty("stella"), stella - 60);
    EXPECT_FALSE(World::Find("Plot 3/Sign")->IsActive());
    EXPECT_TRUE(World::Find("Plot 4/Sign")->IsActive());
    farm->PlantInteract(2);
    game.Run(0.5);
    EXPECT_TRUE(game.Sees("Seeds")) << "plot 3 now takes a seed";
}

TEST_F(Farm, PlantingOnATakenPlotConsumesNothingAndCountsAsDone) {
    Inventory::AddItem("radish_seed", 1);
    FarmController::plantId = 1;
    const Ref<Item> radish = Inventory::GetItem("radish_seed");
    ASSERT_TRUE(FarmController::Plant(radish));
    // The first planting used up the only seed, so a new one is needed to show that the second
    // call leaves it alone.
    Inventory::AddItem("radish_seed", 1);
    EXPECT_TRUE(FarmController::Plant(radish));
    EXPECT_EQ(Inventory::GetItemQty("radish_seed"), 1);
    // A negative amount takes items away, which leaves no seed.
    Inventory::AddItem("radish_seed", -1);
    // Moves to a free plot, because the taken one would answer true again whatever the seed count.
    FarmController::plantId = 0;
    EXPECT_FALSE(FarmController::Plant(radish)) << "none of the seed left";
}

TEST_F(Farm, APlotPlantedAheadOfTheServersClockShowsAsJustPlantedAndAnInstantOneAsRipe) {
    // The planting lies an hour after the latest known server time, so the time grown comes out
    // negative and has to show as zero.
    Save().plantSaves[0] = PlantSave{.id = "tomato_seed", .plantTime = OnlineTime::MaxTime().AddSeconds(3600)};
    game.Run(1.2);
    const Ref<Image> bar = World::Find("Plot 1/Growth/Bar/Bar Back/Fill")->GetComponent<Image>();
    const Ref<SpriteRenderer> plant = World::Find("Plot 1/Plant")->GetComponent<SpriteRenderer>();
    const Ref<PlantSpecs> specs = FarmController::GetPlantSpecs(0);
    EXPECT_EQ(bar->FillAmount(), 0);
    EXPECT_EQ(plant->GetSprite(), specs->growSprites.front());

    // The specs are shared with the running farm, not a copy, so the growing time is kept here and
    // put back at the end.
    const float growing = specs->productionTime;
    // A growing time of zero cannot serve as a divisor for progress, so this plot has to count as
    // full.
    specs->productionTime = 0;
    game.Run(1.1);
    EXPECT_EQ(bar->FillAmount(), 1);
    EXPECT_EQ(plant->GetSprite(), specs->growSprites.back());
    specs->productionTime = growing;
}

TEST(FarmClock, AFirstPlantingWithoutTheServersTimeSyncsOnceAndThenPlants) {
    // Builds its own game and stays out of the Lodge: planting and its sync have to work without
    // the farm on screen.
    Game game{Game::NoScene()};
    game.AwaitData();
    DataStorage::currentData->onlineTime = DateTime::Min();
    ASSERT_EQ(OnlineTime::MaxTime(), DateTime::Max());
    Inventory::AddItem("radish_seed", 1);
    FarmController::plantId = 0;
    // False here means not planted yet; the same request is carried out later, once the server has
    // answered.
    EXPECT_FALSE(FarmController::Plant(Inventory::GetItem("radish_seed")));
    game.RunUntil("the planting", [] { return DataStorage::currentData->plantSaves[0].has_value(); }, 10);
    EXPECT_EQ(DataStorage::currentData->plantSaves[0]->id, "radish_seed");
    EXPECT_EQ(Inventory::GetItemQty("radish_seed"), 0);
    game.Run(2);
    EXPECT_TRUE(PopUp::Loadings().empty()) << "no sync left waiting";
}

TEST_F(Farm, APlotRipeOnlyByAClockAheadOfTheServersSyncsAndStaysGrowing) {
    // Ripe an hour ago by the clock the save last saw, still an hour to go by the server's.
    Save().onlineTime = OnlineTime::Time().AddSeconds(7200);
    // By the saved clock the plant has grown 3600 + 7200 = 10800 seconds, by the server's only
    // 3600; its growing time lies between the two.
    Save().plantSaves[0] = PlantSave{.id = "tomato_seed", .plantTime = OnlineTime::Time().AddSeconds(-3600)};
    const int tomatoes = Inventory::GetItemQty("tomato");
    farm->PlantInteract(0);
    EXPECT_FALSE(PopUp::Loadings().empty()) << "the server is asked first";
    game.RunUntil("the sync", [] { return PopUp::Loadings().empty(); }, 10);
    // Another second shows that the still unripe plot does not ask the server again by itself.
    game.Run(1);
    EXPECT_TRUE(PopUp::Loadings().empty()) << "asked once";
    ASSERT_TRUE(Save().plantSaves[0].has_value());
    EXPECT_EQ(Inventory::GetItemQty("tomato"), tomatoes);
}
