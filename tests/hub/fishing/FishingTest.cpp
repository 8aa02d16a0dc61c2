/*
 * Checks fishing at the pond: which fish the selector picks, what happens without bait, and a cast
 * that is pulled in too early. The fixture walks into the Pond Area but leaves the fishing window
 * closed, so each test opens it after preparing the bait.
 */
#include "app/navigation/UIFunctions.h"
#include "app/ui/Transition.h"
#include "combat/weapons/Weapon.h"
#include "hub/fishing/FishingWindow.h"
#include "hub/lodge/LodgeController.h"
#include "platform/render/LineRenderer.h"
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
        // The window is still inactive at this point, so the search has to include inactive
        // objects.
        window = World::FindComponent<FishingWindow>(Inactive::include);
    }

    // A cast rod is a Weapon in the scene; no other weapon may be present for the count to hold.
    static int Rods() { return static_cast<int>(World::FindComponents<Weapon>().size()); }

    Game game{Game::NoScene()};
    Ref<FishingWindow> window;
};

}  // namespace

TEST(FishChoice, TheSelectorsEndChoosesTheLastFish) {
    // The selector's 0 to 1 is spread over the fish: 0.74 of 4 is 2.96, so index 2, while 1 would
    // give 4, past the end, and is held at 3.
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

TEST_F(Fishing, ASecondPressCastsNoSecondRodTheLineRunsFromItsTipAndAnEarlyPullCostsNothing) {
    Inventory::AddItem("worm", 1);
    window->Self().SetActive(true);
    game.Run(0.5);
    window->SelectFish();
    // Follows at once, before a frame has passed, like a double tap.
    window->SelectFish();
    game.Run(1.5);
    EXPECT_EQ(Rods(), 1);
    const Ref<LineRenderer> line = World::Find("Line/String")->GetComponent<LineRenderer>();
    ASSERT_TRUE(line->Self().IsActiveInHierarchy());
    EXPECT_LT(glm::distance(line->Points().front(), World::Find("Fishing Rod/Tip")->Position()), 0.01f)
        << "the line leaves the rod at its tip";
    // If a fish were already biting, the pull below would not be an early one.
    ASSERT_FALSE(window->fishReady);
    window->Pull();
    game.Run(0.5);
    EXPECT_FALSE(window->Self().IsActive());
    EXPECT_EQ(Rods(), 0);
    EXPECT_EQ(Inventory::GetItemQty("worm"), 1);
    EXPECT_TRUE(LodgeController::instance->controlsTransition->Self().IsActive());
}
