#include "app/navigation/UIFunctions.h"
#include "app/ui/Transition.h"
#include "combat/weapons/Weapon.h"
#include "hub/fishing/FishingWindow.h"
#include "hub/lodge/LodgeController.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

class Fishing : public testing::Test {
protected:
    Fishing() {
        game.AwaitData();
        UIFunctions::GoToSceneStatic("Lodge");
        Journeys::AwaitScene(game, "Lodge");
        LodgeController::instance->ChangeArea("Pond Area");
        game.Run(1.5);
        window = World::FindComponent<FishingWindow>(Inactive::include);
    }

    static int Rods() { return static_cast<int>(World::FindComponents<Weapon>().size()); }

    Game game{Game::NoScene()};
    Ref<FishingWindow> window;
};

}  // namespace

TEST(FishChoice, TheSelectorsEndChoosesTheLastFish) {
    EXPECT_EQ(FishingWindow::ChosenFish(1, 4), 3);
    EXPECT_EQ(FishingWindow::ChosenFish(0.74f, 4), 2);
    EXPECT_EQ(FishingWindow::ChosenFish(0, 4), 0);
}

TEST_F(Fishing, WithoutBaitTheWindowStaysShutAndSaysWhatIsMissing) {
    window->Self().SetActive(true);
    game.Run(0.5);
    EXPECT_FALSE(window->Self().IsActive());
    EXPECT_TRUE(game.Sees("Not enough Worm"));
}

TEST_F(Fishing, ASecondPressCastsNoSecondRodAndAPullBeforeTheBiteEndsItForFree) {
    Inventory::AddItem("worm", 1);
    window->Self().SetActive(true);
    game.Run(0.5);
    window->SelectFish();
    window->SelectFish();
    game.Run(1.5);
    EXPECT_EQ(Rods(), 1);
    ASSERT_FALSE(window->fishReady);
    window->Pull();
    game.Run(0.5);
    EXPECT_FALSE(window->Self().IsActive());
    EXPECT_EQ(Rods(), 0);
    EXPECT_EQ(Inventory::GetItemQty("worm"), 1);
    EXPECT_TRUE(LodgeController::instance->controlsTransition->Self().IsActive());
}
