#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "data/save/SaveDataSecure.h"
#include "platform/scene/World.h"
#include "roguelike/map/RoguelikeMap.h"
#include "roguelike/map/RoguelikeNode.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "platform/ui/RectTransform.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/TestPlayer.h"

namespace {

using Journeys::AwaitScene;

/// The roguelike's door opens once the first story stage is won; these journeys begin past it.
void OpenTheDoor(Install& install) {
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        DataStorage::currentData->stageResults["1-1"] = {60};
        DataStorage::Save();
    }));
}

/// The nodes as the map screen shows them: type, whether shown, place and links, one a line.
std::string MapOnScreen() {
    std::string text;
    for (const Ref<RoguelikeNode>& node : RoguelikeMap::instance->MapNodes()) {
        const Vec2 at = node->GetComponent<RectTransform>()->AnchoredPosition();
        text += fmt::format("{} {} {} {:.2f} {:.2f} ->", node->id, int(node->nodeType), node->GetActive(), at.x, at.y);
        for (const Ref<RoguelikeNode>& next : node->connectedNodes) text += fmt::format(" {}", next->id);
        text += "\n";
    }
    return text;
}

}  // namespace

TEST(RoguelikeJourney, AHeroIsChosenAndTheFirstBattleWonIsKeptThroughARestart) {
    Install install;
    OpenTheDoor(install);
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        game.Tap("Right Dock/Roguelike");
        AwaitScene(game, "Dialogue");
        game.AwaitText("I found a trail into the deep woods.");
        game.Screenshot("roguelike/intro");
        Journeys::SkipConversation(game);
        AwaitScene(game, "Roguelike");
        game.Screenshot("roguelike/landing");
        game.Tap("Landing Panel/Enter");
        game.Run(0.5);
        game.Screenshot("roguelike/camp");
        game.Tap("Main Panel/Doors/Set Out");
        game.Run(1);
        game.Screenshot("roguelike/choice");
        game.Tap("Character Choice/Frame/Body/Offers/Character Offer(Clone)");
        game.Run(1);
        game.Screenshot("roguelike/loadout");
        game.Tap("Loadout Window/Frame/Body/Page/Words/Go");
        game.Run(1);
        game.Screenshot("roguelike/map");
        const RoguelikeSaveData& run = RoguelikeSaveData::Instance();
        ASSERT_FALSE(run.selectedCharacter.empty());
        const std::string hero = run.selectedCharacter;
        EXPECT_TRUE(game.Sees(hero));
        game.ExpectTidyText();

        game.Tap("Map Screen/Plane/Start");
        Journeys::AwaitStage(game);
        EXPECT_EQ(StageSpawner::stageData->id, "RGL-1");
        EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), hero);
        TestPlayer player(game);
        player.PlayUntil(
            "the battle's end",
            [] { return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing(); },
            600);
        ASSERT_TRUE(GameController::instance->IsWinShowing());
        const float health = RoguelikeSaveData::Instance().currentHealth;
        EXPECT_LT(health, 1) << "the bears landed a blow";
        EXPECT_GT(health, 0);
        game.RunUntil("the results", [&] { return game.CanTap("Win Window/Frame/Body/Answers/Main Menu"); }, 20);
        EXPECT_FALSE(game.CanTap("Win Window/Frame/Body/Answers/Retry"));
        game.Screenshot("roguelike/battle won");
        game.Tap("Win Window/Frame/Body/Answers/Main Menu");
        AwaitScene(game, "Roguelike");
        game.Screenshot("roguelike/back on the map");
        EXPECT_TRUE(RoguelikeMap::GetNode(0)->completed);
        install.Note("hero", hero);
        install.Note("health", fmt::format("{}", health));
        install.Note("map", MapOnScreen());
    }));

    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        game.Tap("Right Dock/Roguelike");
        AwaitScene(game, "Roguelike");
        game.Tap("Landing Panel/Enter");
        game.Tap("Main Panel/Doors/Set Out");
        game.Run(1);
        const RoguelikeSaveData& run = RoguelikeSaveData::Instance();
        EXPECT_EQ(run.selectedCharacter, install.Noted("hero"));
        EXPECT_EQ(fmt::format("{}", run.currentHealth), install.Noted("health"));
        EXPECT_EQ(MapOnScreen(), install.Noted("map"));
        EXPECT_TRUE(RoguelikeMap::GetNode(0)->completed);
        const CharacterProgressSecure& own = DataStorage::currentData->charactersProgress.At(run.selectedCharacter);
        EXPECT_EQ(own.level, 1) << "her own record is untouched";
        EXPECT_EQ(own.currentSkin, "default");
        game.Screenshot("roguelike/after a restart");
    }));
}
