#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "platform/scene/World.h"
#include "stages/run/MapController.h"
#include "stages/run/StageSpawner.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

const std::string chapters = "Stage Select Window/Chapters/Viewport/Content/";

/// From the menu, however it greets the player, to the stage select.
void OpenStages(Game& game) {
    Journeys::AwaitScene(game, "Character Select");
    Journeys::CloseFirstSights(game);
    game.Tap("Main Menu/Play");
    game.Run(0.5);
}

}  // namespace

// The limited stages, the later blueprint chapters and the talent chapters each have a button on the chapter list;
// a player reaches one by taps and plays it in its own scenery, on the day's ticket of its kind.
TEST(StageChaptersJourney, APlayerTapsIntoTheMoonBearAndTheHollowCliffsFromTheChapterList) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        OpenStages(game);
        game.Tap(chapters + "Moon Bear");
        game.Run(0.5);
        game.Tap(Journeys::StageButton("MB-1"));
        Journeys::AwaitStageDetail(game, "MB-1");
        EXPECT_TRUE(game.Sees("Remaining  1/1")) << "one moon bear a month";
        game.Run(0.5);
        game.ExpectTidyText();
        game.Screenshot("stage chapters/moon bear detail");
        game.Tap("Stage Detail/Frame/Close");
        game.Run(0.5);

        // The new chapters' names fit their buttons in every language; a language reloads the menu.
        for (const char* language : {"ID", "PT", "ES", "CN", "JP", "KR", "EN"}) {
            UIFunctions::SelectLanguage(language);
            game.Run(0.5);
            OpenStages(game);
            for (const char* chapter : {"Icy Creek Bend", "Weekly Caravan", "Hollow Cliffs"}) {
                game.Tap(chapters + chapter);
                game.Run(0.3);
                game.ExpectTidyText();
                game.Screenshot(fmt::format("stage chapters/{} {}", chapter, language));
            }
        }

        game.Tap(chapters + "Hollow Cliffs");
        game.Run(0.5);
        game.ExpectTidyText();
        game.Screenshot("stage chapters/hollow cliffs");
        game.Tap(Journeys::StageButton("HCL-1"));
        Journeys::AwaitStageDetail(game, "HCL-1");
        game.Run(0.5);
        game.Screenshot("stage chapters/hollow cliffs detail");
        const int tickets = DataStorage::currentData->energyBlueprint;
        game.Tap("Stage Detail/Start");
        Journeys::AwaitScene(game, "Main");
        EXPECT_EQ(StageSpawner::GetChapter(), "HCL");
        EXPECT_TRUE(World::Find("Maps/Crystal Hollow")->IsActiveInHierarchy()) << "the hollow's own scenery";
        EXPECT_FALSE(World::Find("Maps/Forest")->IsActiveInHierarchy());
        EXPECT_EQ(DataStorage::currentData->energyBlueprint, tickets) << "a ticket is spent only on a win";
        game.Run(2);
        game.Screenshot("stage chapters/hollow cliffs stage");
    }));
}
