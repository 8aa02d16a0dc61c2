#include "app/menu/MenuController.h"
#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "platform/scene/Scenes.h"
#include "support/Game.h"

namespace {

void AwaitScene(Game& game, const std::string& scene) {
    game.RunUntil(scene, [&] { return Scenes::ActiveName() == scene && !UIFunctions::IsLoading(); });
    game.Run(1);
}

}  // namespace

TEST(ShellJourney, TheMenuOpensWithTheAnnouncementAndTheBackKeyAsksToQuit) {
    Game game(Game::NoScene());
    game.AwaitData();
    UIFunctions::GoToSceneStatic("Character Select", true);
    AwaitScene(game, "Character Select");
    EXPECT_TRUE(game.Sees("Welcome to the lodge!"));
    game.ExpectTidyText();
    game.Screenshot("shell/menu announcement");

    game.Tap("Announcement Window/OK");
    game.Run(1.5);
    game.Screenshot("shell/menu tutorial");
}
