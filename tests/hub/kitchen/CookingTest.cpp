/*
 * Checks cooking from the grading of a single drop to a finished attempt. The fixture saves a
 * cook's name that no character has, enters the Lodge and opens the cooking window. Tests then
 * follow the order the window needs: add ingredients, open a recipe, start the attempt, and drop
 * ingredients or let the time run out.
 */
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "hub/kitchen/CookingWindow.h"
#include "hub/kitchen/Recipe.h"
#include "hub/lodge/LodgeController.h"
#include "platform/ui/Image.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

class Cooking : public testing::Test {
protected:
    Cooking() {
        game.AwaitData();
        // Set before the window opens, since that is when the cook's picture is chosen.
        DataStorage::currentData->cookingCharacter = "Nobody";
        UIFunctions::GoToSceneStatic("Lodge");
        Journeys::AwaitScene(game, "Lodge");
        UIFunctions::OpenCookingWindow();
        game.Run(0.5);
        kitchen = World::FindComponent<CookingWindow>();
    }

    static Ref<Recipe> RecipeOf(const std::string& dish) {
        for (const Ref<Recipe>& recipe : Recipe::AllRecipes()) {
            if (recipe->result->Id() == dish) return recipe;
        }
        // A mistyped dish stops the test with its name rather than handing back a null recipe.
        throw std::runtime_error("no recipe of " + dish);
    }

    Game game{Game::NoScene()};
    Ref<CookingWindow> kitchen;
};

}  // namespace

TEST(CookingGrades, ADropIsPerfectWithinHalfTheMarkAndMissesBeyondTheWiderZone) {
    struct Case {
        float score;
        const char* title;
        float doubleChance;
    };
    // Taken together, the cases put the lower edge of "Perfect!" above 0.7 and no higher than
    // 0.75, and that of "Great" above 0.3 and no higher than 0.4.
    for (const Case& c : {Case{1, "Perfect!", 0.2f}, Case{0.75f, "Perfect!", 0.2f}, Case{0.7f, "Great", 0.1f},
                          Case{0.4f, "Great", 0.1f}, Case{0.3f, "Bad..", 0}}) {
        const auto [title, chance] = CookingWindow::Grade(c.score);
        EXPECT_EQ(title, c.title) << c.score;
        EXPECT_FLOAT_EQ(chance, c.doubleChance) << c.score;
    }
}

TEST_F(Cooking, AnUnknownCookShowsZodAndTwoIngredientsGiveEightSecondsOfMarks) {
    EXPECT_EQ(kitchen->Self().At("Frame/Body/Cook Select/Left Panel/Picture").GetComponent<Image>()->GetSprite(),
              DataStorage::instance->allCharacters.ValueOr("Zod")->bigIcon);
    EXPECT_EQ(DataStorage::currentData->cookingCharacter, "Nobody") << "the name is kept as it was given";
    for (const char* id : {"minnow", "tomato"}) Inventory::AddItem(id, 2);
    kitchen->OpenRecipe(RecipeOf("pond_stew"));
    kitchen->InitCooking();
    EXPECT_FLOAT_EQ(kitchen->MaxTime(), 8);
    for (const float distance : {0.009f, 0.03f, 0.05f}) EXPECT_GT(kitchen->Points(distance), 0);
    // Points fall in steps with the distance from the mark, and these three values match the three
    // grades tested above.
    EXPECT_FLOAT_EQ(kitchen->Points(0.009f), 1);
    EXPECT_FLOAT_EQ(kitchen->Points(0.03f), 0.7f);
    EXPECT_FLOAT_EQ(kitchen->Points(0.05f), 0.3f);
    const std::vector<float> targets = kitchen->Targets();
    ASSERT_EQ(targets.size(), 2);
    EXPECT_GE(targets[0], 0.3f);
    // Two seconds of eight are 0.25 of the bar, with a little slack for float rounding. With the
    // first mark at 0.3 or later, the second lies between 0.55 and 0.75.
    EXPECT_GE(targets[1] - targets[0], 2 / kitchen->MaxTime() - 1e-5f) << "two seconds of marker apart";
    EXPECT_LE(targets[1], 1 - 2 / kitchen->MaxTime() + 1e-5f);
}

TEST_F(Cooking, ALastDropInTheFinalSecondEndsTheAttemptOnceAndTakesTheIngredientsOnce) {
    // Enough for two attempts at three carrots each, so taking them twice would leave 0 instead of
    // 3.
    Inventory::AddItem("carrot", 6);
    kitchen->OpenRecipe(RecipeOf("candy"));
    kitchen->InitCooking();
    // Stops half a second before the end, so that the last drop and the time limit fall close
    // together.
    game.Run(kitchen->MaxTime() - 0.5f);
    kitchen->PutIngredient(World::Find("Cooking Panel/Tray/Ingredient 1"));
    // Runs past the time limit, giving both ways of ending the attempt their chance to fire.
    game.Run(2);
    EXPECT_EQ(Inventory::GetItemQty("carrot"), 3);
    const int candies = Inventory::GetItemQty("candy");
    // A dish may come out doubled by chance, so one or two are both right.
    EXPECT_TRUE(candies == 1 || candies == 2) << candies;
}

TEST_F(Cooking, WithoutTheIngredientsNothingStartsAndTheMenuShows) {
    // No ingredients were added, so the start has to be refused.
    kitchen->OpenRecipe(RecipeOf("meat_skewer"));
    kitchen->InitCooking();
    game.Run(0.5);
    EXPECT_TRUE(kitchen->Self().At("Frame/Body/Menu Panel").IsActive());
    EXPECT_FALSE(kitchen->Self().At("Frame/Body/Cooking Panel").IsActive());
}
