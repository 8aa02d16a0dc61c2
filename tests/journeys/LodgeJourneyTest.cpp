/*
 * Opens the lodge for the first time through its conversation, tries the kitchen and the notice
 * board, then leaves and enters again to show that the conversation, once recorded in the save,
 * does not come back.
 */
#include "data/hub/DataStorage.h"
#include "hub/kitchen/CookingWindow.h"
#include "hub/kitchen/Recipe.h"
#include "platform/core/Lists.h"
#include "platform/scene/World.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"
#include "support/Journeys.h"

using Journeys::AwaitScene;

TEST(LodgeJourney, TheFirstVisitOpensWithItsConversationAndTheLodgeOffersItsKitchenAndItsNotice) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        game.Tap("Right Dock/Lodge");
        AwaitScene(game, "Dialogue");
        Journeys::SkipConversation(game);
        AwaitScene(game, "Lodge");
        EXPECT_TRUE(Lists::Contains(DataStorage::currentData->conversationsWatched, "Lodge Opening"));

        // Two carrots are put in the inventory so that the kitchen has a part-filled count to
        // show: "2/3" is two held of the three needed.
        Inventory::AddItem("carrot", 2);
        game.Tap("Kitchen");
        game.Run(0.5);
        EXPECT_TRUE(game.Sees("Lodge Candy"));
        EXPECT_TRUE(game.Sees("2/3"));
        game.ExpectTidyText();
        game.Screenshot("lodge/kitchen");
        // The window opens on the first recipe of the list without a tap on any, so the count
        // checked above belongs to that one.
        EXPECT_EQ(World::FindComponent<CookingWindow>()->CurrentRecipe(), Recipe::AllRecipes().front());
        game.Tap("Cooking Window/Close");
        game.Run(0.5);

        game.Tap("Notice Board");
        game.AwaitText("Under Construction");
        game.Run(0.4);
        game.ExpectTidyText();
        game.Screenshot("lodge/work in progress");
        game.Tap("Work In Progress Notice/OK");
        game.Run(0.5);
        EXPECT_FALSE(game.Sees("Under Construction"));

        // Once watched, the door leads straight in.
        game.Tap("Lodge/Back");
        AwaitScene(game, "Character Select");
        game.Tap("Right Dock/Lodge");
        AwaitScene(game, "Lodge");
    }));
}
