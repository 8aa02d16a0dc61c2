/*
 * Checks moves between scenes: requests that overlap, the question about skipping the prologue,
 * the loading screen and the way in from the title. A change goes through two stages that the
 * tests tell apart: IsLoading turns false while the loading screen may still be fading, and the
 * extra second in Open waits for that to end.
 */
#include "app/navigation/LoadingScreen.h"
#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "platform/scene/Scenes.h"
#include "support/Game.h"

namespace {

class SceneChanges : public HubTest {
protected:
    void Open(const std::string& scene) {
        UIFunctions::GoToSceneStatic(scene, true);
        game.RunUntil(scene, [&] { return Scenes::ActiveName() == scene && !UIFunctions::IsLoading(); });
        game.Run(1);
    }
};

}  // namespace

TEST_F(SceneChanges, ARequestDuringAChangeIsDroppedButStillRecordsTheSceneLeft) {
    Open("Lodge");
    UIFunctions::GoToSceneStatic("Roguelike");
    game.Step();
    // Arrives while the move to "Roguelike" is under way, so it is dropped. The lodge is still the
    // scene being left, so lastScene names it and GoToLastScene leads back there.
    UIFunctions::GoToSceneStatic("Shop", true);
    game.RunUntil("the first change", [] { return !UIFunctions::IsLoading(); });
    game.Run(1);
    EXPECT_EQ(Scenes::ActiveName(), "Roguelike");
    EXPECT_EQ(DataStorage::lastScene, "Lodge");
    game.Run(1);
    EXPECT_FALSE(LoadingScreen::IsShown());

    UIFunctions::GoToLastScene();
    game.RunUntil("the way back", [] { return Scenes::ActiveName() == "Lodge" && !UIFunctions::IsLoading(); });
    // Going back records the scene just left, so a further GoToLastScene would return to the
    // roguelike.
    EXPECT_EQ(DataStorage::lastScene, "Roguelike");
}

TEST_F(SceneChanges, TheMenuOffersToSkipThePrologueUnlessTheStoryIsPlaying) {
    Open("Lodge");
    UIFunctions::GoToScene("Character Select");
    game.Run(0.5);
    EXPECT_TRUE(game.Sees("Skip Prologue and Tutorial?"));
    game.Tap("Confirmation/No");
    game.Run(1);
    EXPECT_EQ(Scenes::ActiveName(), "Lodge");

    UIFunctions::GoToScene("Character Select");
    game.Tap("Confirmation/Yes");
    game.RunUntil("the menu", [] { return Scenes::ActiveName() == "Character Select"; });
    EXPECT_TRUE(DataStorage::currentData->prologueDone);

    // Turned off again so that the Dialogue scene is the only reason for the question to stay
    // away. The wait below couldn't end if the question held up the change.
    DataStorage::currentData->prologueDone = false;
    Open("Dialogue");
    UIFunctions::GoToScene("Character Select");
    game.RunUntil("the menu", [] { return Scenes::ActiveName() == "Character Select"; });
}

TEST_F(SceneChanges, AChangeAskedForWhileTheScreenHidesCoversAgainAndCompletes) {
    UIFunctions::GoToSceneStatic("Lodge", true);
    game.RunUntil("the lodge", [] { return Scenes::ActiveName() == "Lodge" && !UIFunctions::IsLoading(); });
    // The case exists only in this short moment, when loading is over but the screen is still
    // visible. Without it the next request would be an ordinary change.
    ASSERT_TRUE(LoadingScreen::IsShown());
    UIFunctions::GoToSceneStatic("Roguelike", true);
    game.RunUntil("the roguelike", [] { return Scenes::ActiveName() == "Roguelike" && !UIFunctions::IsLoading(); });
    game.Run(1);
    EXPECT_FALSE(LoadingScreen::IsShown());
}

TEST_F(SceneChanges, AReturningPlayerSignsInFromTheTitleAndThenReachesTheMenu) {
    DataStorage::currentData->prologueDone = true;
    DataStorage::currentData->stageResults["1-1"] = {60};
    // Both answers must lead to the menu. The second round also shows that cancelling doesn't stop
    // the question from being asked at the next start.
    for (const char* answer : {"Cancel", "Play as guest"}) {
        Open("Start");
        // The notice may no longer appear in the second round, so it is accepted only if it is
        // there.
        if (game.CanTap("Privacy Notice/Accept")) game.Tap("Privacy Notice/Accept");
        game.Tap("Canvas/Start");
        game.Run(2);
        EXPECT_TRUE(game.Sees("Sign in to keep your progress safe in the cloud.")) << answer;
        EXPECT_EQ(Scenes::ActiveName(), "Start");
        game.Tap(answer);
        game.RunUntil("the menu", [] { return Scenes::ActiveName() == "Character Select"; });
    }
}
