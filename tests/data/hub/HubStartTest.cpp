#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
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

// The end of a run that comes while the texts' tables are parsed on a worker waits for it, and the worker never reads
// the descriptions of their rows after they are gone, which the sanitizers would report.
TEST(HubStart, TheRunCanEndWhileTheTablesAreBeingParsed) {
    EXPECT_TRUE(Install::InOwnProcess([] {
        const Game game{Game::Bare()};
        SHVAsset::Large().InitInBackground(nullptr);
        std::fflush(nullptr);
        std::exit(0);
    }));
}
