#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "platform/scene/Scenes.h"
#include "support/Game.h"

TEST(HubStart, WaitsOnTheSplashForTheFirstChangeOfScene) {
    Game game;
    game.Run(1);
    EXPECT_EQ(Scenes::ActiveName(), "Splash");
    EXPECT_FALSE(DataStorage::instance);

    UIFunctions::GoToSceneStatic("Start");
    game.RunUntil("the title", [] { return Scenes::ActiveName() == "Start" && !UIFunctions::IsLoading(); });
    EXPECT_TRUE(DataStorage::HasLoaded());
    EXPECT_TRUE(DataStorage::currentData);
}
