/*
 * Plays the roguelike mode through its screens in two journeys, each split over launches of one
 * install so that the later launch shows what was stored. The first wins a battle, takes the
 * reward and compares hero, health, map and buff after a restart. The second loses on the second
 * map, follows the payout of quartz and spends it in the guild, then looks for the bought upgrade
 * in the next launch. Both depend on earlier progress being set up in a launch of its own, since
 * the mode is closed to a new player.
 */
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/save/SaveDataSecure.h"
#include "platform/Application.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "roguelike/map/RoguelikeMap.h"
#include "roguelike/map/RoguelikeNode.h"
#include "roguelike/run/RoguelikeCharacterChoice.h"
#include "roguelike/run/RoguelikeMenu.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "support/BossFight.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/RoguelikeTrail.h"
#include "support/TestPlayer.h"

namespace {

using Journeys::AwaitScene;

/// The roguelike's door opens once the first story stage is won; these journeys begin past it.
void OpenTheDoor(Install& install) {
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        DataStorage::currentData->stageResults["1-1"] = {60};
        DataStorage::Save();
        // Back in the menu, the won stage brings the starter pack's first sight.
        UIFunctions::GoToSceneStatic("Character Select", true);
        AwaitScene(game, "Character Select");
        Journeys::CloseFirstSights(game);
    }));
}

/// The nodes as the map screen shows them: type, whether shown, place and links, one a line.
std::string MapOnScreen() {
    // The text serves for comparing whole maps, so the order of nodes and links counts too. A line
    // might read "0 1 true 0.00 -120.00 -> 1 2"; places are rounded to two decimals.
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
        // Copied rather than referenced, because it is compared again after the scene has changed
        // and is noted for the next launch.
        const std::string hero = run.selectedCharacter;
        EXPECT_TRUE(game.Sees(hero));
        game.ExpectTidyText();

        game.Tap("Map Screen/Plane/Start");
        Journeys::AwaitStage(game);
        EXPECT_EQ(StageSpawner::stageData->id, "RGL-1");
        EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), hero);
        TestPlayer player(game);
        // A defeat ends the wait as well, so a lost battle fails at once on the assertion below
        // instead of running to the limit of 600.
        player.PlayUntil(
            "the battle's end",
            [] { return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing(); },
            600);
        ASSERT_TRUE(GameController::instance->IsWinShowing());
        // Health is carried as a share of the full amount: 1 is unhurt and 0 is fallen, so a won
        // battle with a blow taken lies strictly between.
        const float health = RoguelikeSaveData::Instance().currentHealth;
        EXPECT_LT(health, 1) << "the bears landed a blow";
        EXPECT_GT(health, 0);
        // Waiting for the menu button first gives the next check its meaning: before the results
        // are up, Retry couldn't be tapped either.
        game.RunUntil("the results", [&] { return game.CanTap("Win Window/Frame/Body/Answers/Main Menu"); }, 20);
        EXPECT_FALSE(game.CanTap("Win Window/Frame/Body/Answers/Retry"));
        game.Screenshot("roguelike/battle won");
        game.Tap("Win Window/Frame/Body/Answers/Main Menu");
        AwaitScene(game, "Roguelike");
        EXPECT_TRUE(RoguelikeMap::GetNode(0)->completed);
        game.RunUntil(
            "the reward", [&] { return game.CanTap("Battle Reward Window/Frame/Body/Page/Choices/Buff Choice 1"); },
            10);
        game.ExpectTidyText();
        game.Screenshot("roguelike/back on the map");
        game.Tap("Battle Reward Window/Frame/Body/Page/Choices/Buff Choice 1");
        game.RunUntil("the coins", [&] { return game.CanTap("Items Earned/OK"); }, 10);
        const int coins = Inventory::GetItemQty("isekai_coin");
        // The payout is held to a range, both ends included, rather than to one figure.
        EXPECT_GE(coins, 200);
        EXPECT_LE(coins, 300);
        game.Run(1.5);
        game.Screenshot("roguelike/first coins");
        game.Tap("Items Earned/OK");
        game.Run(1);
        ASSERT_EQ(RoguelikeSaveData::Instance().roguelikeBuffDatas.size(), 1u);
        // The second launch relies on this: a claimed reward must not be offered again.
        EXPECT_TRUE(RoguelikeSaveData::Instance().claimed);
        game.Screenshot("roguelike/first buff");
        const StatusValue buff = RoguelikeSaveData::Instance().roguelikeBuffDatas[0].statusValue;
        // The two launches share no local variables, so what the second one needs for its
        // comparison is noted as text on the install.
        install.Note("buff", fmt::format("{} {}", int(buff.statusType), buff.value));
        install.Note("hero", hero);
        // Without a precision, fmt writes the shortest text that reads back as the same float, so
        // equal texts mean the health was restored exactly, not just closely.
        install.Note("health", fmt::format("{}", health));
        install.Note("map", MapOnScreen());
    }));

    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::OpenRoguelikeMap(game);
        const RoguelikeSaveData& run = RoguelikeSaveData::Instance();
        EXPECT_EQ(run.selectedCharacter, install.Noted("hero"));
        EXPECT_EQ(fmt::format("{}", run.currentHealth), install.Noted("health"));
        // A map rolled anew on loading would differ here in types, places or links.
        EXPECT_EQ(MapOnScreen(), install.Noted("map"));
        ASSERT_EQ(run.roguelikeBuffDatas.size(), 1u);
        const StatusValue buff = run.roguelikeBuffDatas[0].statusValue;
        EXPECT_EQ(fmt::format("{} {}", int(buff.statusType), buff.value), install.Noted("buff"));
        EXPECT_FALSE(World::Find("Battle Reward Window")) << "the reward was taken";
        EXPECT_TRUE(RoguelikeMap::GetNode(0)->completed);
        // Either sign will do, because experience that exactly fills a level could leave exp at 0
        // with the level raised.
        EXPECT_TRUE(run.characterProgress.level > 1 || run.characterProgress.exp > 0) << "the battle's experience";
        // A run keeps a progress record of its own, separate from the hero's in the main save.
        // What the battle earned must show in the first and leave this one at level 1.
        const CharacterProgressSecure& own = DataStorage::currentData->charactersProgress.At(run.selectedCharacter);
        EXPECT_EQ(own.level, 1) << "her own record is untouched";
        EXPECT_EQ(own.currentSkin, "default");
        game.Screenshot("roguelike/after a restart");
    }));
}

TEST(RoguelikeJourney, DeathOnTheSecondMapEndsTheRunForQuartzThatTheGuildTurnsIntoAStartingWeapon) {
    Install install;
    RoguelikeTrail::Prepare(install);
    ASSERT_TRUE(install.Launch([&](Game& game) {
        // A fatal failure inside the walk returns from the walk alone; the wrapper makes it end
        // this launch too, before anything is tapped on a map that wasn't reached.
        ASSERT_NO_FATAL_FAILURE(RoguelikeTrail::WalkToMapTwo(game));
        EXPECT_TRUE(RoguelikeMenu::Cycle2Started()) << "the clock has synced, and the second cycle is long open";
        EXPECT_EQ(RoguelikeMap::MaxMap(), 4);
        // The same start node leads to RGL-2 here, where the first map led to RGL-1.
        game.Tap("Map Screen/Plane/Start");
        Journeys::AwaitStage(game);
        EXPECT_EQ(StageSpawner::stageData->id, "RGL-2");
        EXPECT_TRUE(World::Find("Maps/Deep Woods")->IsActiveInHierarchy())
            << "the second map's battles are in the woods";
        // She walks in among the bears and never lifts her weapon.
        game.RunUntil(
            "the hero's fall",
            [&] {
                // The condition does the walking as well: each time it is asked, it picks the
                // nearest bear again and steps towards it. With no bear about, it holds the key
                // for 0.4 seconds to move on, so she can't stand waiting until the limit.
                if (const Ref<Unit> bear = Journeys::NearestBear())
                    BossFight::WalkTowards(game, bear->Self().Position());
                else
                    game.HoldKey(Key::d, 0.4);
                return GameController::instance->IsGameOverShowing();
            },
            600);
        game.Run(2);
        EXPECT_FALSE(game.CanTap("Game Over Window/Frame/Body/Answers/Retry")) << "a run has no second try";
        game.Screenshot("roguelike/fallen");
        game.Tap("Game Over Window/Frame/Body/Answers/Main Menu");
        AwaitScene(game, "Roguelike");
        game.AwaitText("Game Over");
        // Must be checked while the message is still open, since the OK tapped below is what pays
        // out.
        EXPECT_EQ(Inventory::GetItemQty("cherry_quartz"), 0) << "paid only as the run is closed";
        game.Screenshot("roguelike/game over");
        game.Tap("Message Answers/OK");
        game.Run(1);
        // The start and one node a column of the first map, and the boss: six nodes, 50 quartz each, and 100 for
        // reaching the second map.
        EXPECT_EQ(Inventory::GetItemQty("cherry_quartz"), 400);
        // Coins belong to the run and are gone once it closes, while quartz stays to be spent in
        // the guild.
        EXPECT_EQ(Inventory::GetItemQty("isekai_coin"), 0);
        EXPECT_TRUE(PopUp::IsShowingEarnedItems());
        game.Screenshot("roguelike/quartz");
        game.Tap("Items Earned/OK");
        game.Run(1);
        EXPECT_FALSE(PopUp::IsShowingEarnedItems()) << "the quartz is shown once";
        EXPECT_TRUE(game.Sees("Guild"));
        const RoguelikeSaveData& run = RoguelikeSaveData::Instance();
        // An empty name means that no hero is on a run; the other journey requires a name here
        // once one is chosen.
        EXPECT_TRUE(run.selectedCharacter.empty());
        // Maps count from 0, so 1 is the second map. The reached map and node are still readable
        // after the run has closed.
        EXPECT_EQ(run.mapIndex, 1);
        EXPECT_EQ(run.furthestNode, 6);
        game.ExpectTidyText();
        game.Screenshot("roguelike/guild");

        game.Tap("Start Weapon");
        game.Run(0.5);
        EXPECT_TRUE(game.Sees("Start Weapon"));
        game.Screenshot("roguelike/guild start weapon");
        game.Tap("Guild Window/Frame/Body/Page/Detail/Buy");
        game.Run(0.5);
        EXPECT_EQ(RoguelikeSaveData::Instance().roguelikeUpgrades.ValueOr("Start Weapon"), 1);
        // One level costs 200, so half of the 400 earned is left.
        EXPECT_EQ(Inventory::GetItemQty("cherry_quartz"), 200);
        game.ExpectTidyText();
        game.Screenshot("roguelike/guild bought");
        // The last act of this launch, with no save call by the test after the purchase; the next
        // launch must still find the upgrade.
        Application::SetPaused(true);
    }));
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::OpenRoguelikeMap(game);
        EXPECT_EQ(RoguelikeSaveData::Instance().roguelikeUpgrades.ValueOr("Start Weapon"), 1);
        // Inactive objects are included because the choice panel hasn't been opened from the map
        // screen; the offers can be read without showing it.
        const auto offers = World::FindComponent<RoguelikeCharacterChoice>(Inactive::include)->Offers();
        ASSERT_EQ(offers.size(), 3u);
        for (const auto& offer : offers) {
            // One level of the upgrade shows as two filled slots for each hero offered, with the
            // third still empty.
            EXPECT_FALSE(offer.weapons[0].empty());
            EXPECT_FALSE(offer.weapons[1].empty());
            EXPECT_TRUE(offer.weapons[2].empty());
        }
        game.Screenshot("roguelike/two weapons each");
    }));
}
