#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "platform/scene/World.h"
#include "stages/select/CaveStageWindow.h"
#include "support/Game.h"
#include "support/Journeys.h"

TEST(ModesJourney, TheCaveShowsItsFloors) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        game.Tap("Main Menu/Play");
        game.Run(0.5);
        game.Tap("Stage Select Window/Chapters/Cave");
        game.Run(0.5);
        game.Screenshot("modes/cave");
        game.Tap("1 F");
        game.Run(0.5);
        game.Screenshot("modes/cave floor 1");
        game.Tap("Stage Select Window/Chapters/Boss Rush");
        game.Run(0.5);
        game.Screenshot("modes/boss rush");
    }));
}
