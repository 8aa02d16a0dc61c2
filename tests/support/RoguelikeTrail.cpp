/*
 * Writes a roguelike run into the save, node by node, and then walks its first map from the event
 * to the boss and on to map 2, checking the save, the inventory and the screens at each stop.
 * SetUpRun has to come before WalkToMapTwo, which taps nodes by the numbers that LayOut gives
 * them. The stops also build on one another: each completed node opens the way to the next, and
 * the weapons laid out decide when the shop asks for one to be left behind.
 */
#include "support/RoguelikeTrail.h"

#include <gtest/gtest.h>

#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "platform/scene/World.h"
#include "progression/inventory/Inventory.h"
#include "roguelike/events/RoguelikeEventChoiceSO.h"
#include "roguelike/events/RoguelikeRandomEvent.h"
#include "roguelike/map/RoguelikeMap.h"
#include "roguelike/map/RoguelikeNode.h"
#include "roguelike/nodes/RoguelikeShopAimu.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "stages/run/GameController.h"
#include "stages/run/StageSpawner.h"
#include "story/bubbles/BubbleChat.h"
#include "support/Game.h"
#include "support/Install.h"
#include "support/Journeys.h"
#include "support/TestPlayer.h"

namespace {

using Journeys::AwaitScene;
using Kind = RoguelikeNodeType;

constexpr int startCoins = 3000;

}  // namespace

void RoguelikeTrail::ClearPopUps(Game& game) {
    // Waits before each look, since a window may take a moment to show. The first look that finds
    // none ends it, and six rounds are the limit.
    for (int round = 0; round < 6; ++round) {
        game.Run(0.6);
        if (game.CanTap("Items Earned/Body/OK")) {
            game.Tap("Items Earned/Body/OK");
        } else if (game.CanTap("Discard Window/Frame/Body/Page/Submit")) {
            game.Tap("Discard Window/Frame/Body/Page/Submit");
        } else if (game.CanTap("Message/OK")) {
            game.Tap("Message/OK");
        } else {
            return;
        }
    }
}

void RoguelikeTrail::Prepare(Install& install) {
    // The run is written into the data of the running game, so the menu is reached first.
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        SetUpRun();
    }));
}

void RoguelikeTrail::SetUpRun() {
    DataStorage::currentData->stageResults["1-1"] = {60};
    // OpenRoguelikeMap has no step that skips a conversation, so the intro must count as watched.
    DataStorage::currentData->conversationsWatched.push_back("RGL Intro");
    // With the first node won, its neighbours 1, 2 and 3 are next, and the walk starts by tapping
    // node 1.
    LayOut({.level = 40, .health = 0.6f, .startWon = true});
    Inventory::AddItem("isekai_coin", startCoins);
    DataStorage::Save();
}

void RoguelikeTrail::LayOut(const Run& wanted) {
    RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    run.selectedCharacter = "Vovev";
    run.characterProgress.level = wanted.level;
    run.weaponsLevel = wanted.level;
    // The third slot stays free: one more weapon fits, and the one after it brings up the choice
    // of what to discard. The second entry is the one that the walk later gives up as "Slot B".
    run.characterProgress.equippedWeapons = {"slime_tamer", "hg_t1", ""};
    run.currentHealth = wanted.health;
    // WalkToMapTwo expects this to be false while the boss's reward is still to be chosen.
    run.claimed = true;
    run.currentNodeId = 0;
    run.mapIndex = wanted.map;
    // The order matters, because the walk goes by index: 1 is the event, 4 the treasure, 7 the
    // camp, 10 the shop and 13 the boss. It meets no battle before the boss.
    const Kind types[] = {Kind::Battle, Kind::RandomEvent, Kind::Battle, Kind::Battle, Kind::Treasure,
                          Kind::Battle, Kind::Battle,      Kind::Camp,   Kind::Battle, Kind::Battle,
                          Kind::Shop,   Kind::Battle,      Kind::Battle, Kind::Boss};
    run.roguelikeNodeDatas.clear();
    // The count has to match the length of `types`.
    for (int i = 0; i < 14; ++i) {
        RoguelikeNodeData node;
        node.nodeType = types[i];
        node.active = true;
        node.position = {0.137f * static_cast<float>(i), 0, 0};
        // Makes three lanes that meet at the boss: 0 leads to 1, 2 and 3, then each node to the
        // one three further on, as 1 to 4 and 9 to 12, and 10, 11 and 12 lead to 13. The boss
        // leads nowhere.
        if (i == 0)
            node.connected = {1, 2, 3};
        else if (i < 10)
            node.connected = {i + 3};
        else if (i < 13)
            node.connected = {13};
        node.completed = i == 0 && wanted.startWon;
        run.roguelikeNodeDatas.push_back(node);
    }
}

void RoguelikeTrail::WalkToMapTwo(Game& game) {
    Journeys::OpenRoguelikeMap(game);
    // A reference and not a copy, so the checks below see what the game changes during the walk.
    const RoguelikeSaveData& run = RoguelikeSaveData::Instance();

    game.Tap("Map Screen/Plane/Columns/Column 1/Slot 1/Node 1");
    game.Run(0.3);
    game.Screenshot("roguelike/event typing");
    const auto event = World::FindComponent<RoguelikeRandomEvent>();
    ASSERT_TRUE(event && event->CurrentEvent());
    game.Tap("Event Window/Frame/Body/Page/Words/Next");
    game.Run(0.3);
    game.Screenshot("roguelike/event choices");
    game.ExpectTidyText();
    // The choice's button bears its title as a name, so the title is read from the event and not
    // written down here.
    const std::string firstChoice = event->CurrentEvent()->choices.front().choiceTitle;
    game.Tap("Event Window/Frame/Body/Page/Words/Choices/" + firstChoice);
    game.RunUntil("the ending", [&] { return event->IsDone(); }, 20);
    game.Screenshot("roguelike/event ending");
    game.ExpectTidyText();
    const std::string done = RoguelikeEventChoiceSO::infoDesc;
    EXPECT_FALSE(done.empty()) << "every ending of the trail does something";
    game.Tap("Event Window/Frame/Body/Page/Words/Next");
    game.Run(0.6);
    game.Screenshot("roguelike/event told");
    // What the event gives may open a window over the map, which would be in the way of the next
    // node.
    ClearPopUps(game);
    EXPECT_TRUE(RoguelikeMap::GetNode(1)->completed);

    game.Tap("Map Screen/Plane/Columns/Column 2/Slot 4/Node 4");
    ClearPopUps(game);
    EXPECT_TRUE(RoguelikeMap::GetNode(4)->completed);

    game.Tap("Map Screen/Plane/Columns/Column 3/Slot 7/Node 7");
    game.Run(1);
    game.Screenshot("roguelike/camp");
    game.ExpectTidyText();
    // Read here and not taken from LayOut, since the stops before may have changed it. If it is
    // still 40, training makes it 45.
    const int levelBefore = run.characterProgress.level;
    game.Tap("Camp Window/Frame/Body/Page/Choices/Train");
    game.Run(0.6);
    EXPECT_EQ(run.characterProgress.level, levelBefore + 5);
    EXPECT_TRUE(RoguelikeMap::GetNode(7)->completed);

    game.Tap("Map Screen/Plane/Columns/Column 4/Slot 10/Node 10");
    game.Run(1);
    game.Screenshot("roguelike/shop");
    game.ExpectTidyText();
    const int coinsBefore = Inventory::GetItemQty("isekai_coin");
    const auto shop = World::FindComponent<RoguelikeShopAimu>();
    ASSERT_TRUE(shop);
    // With one slot free, the first purchase fills it and the second asks what to leave. The loop
    // goes by the window and not by a count, since an earlier stop may already have filled the
    // slot.
    for (int offer = 2; offer < 5 && !game.CanTap("Discard Window/Frame/Body/Page/Submit"); ++offer) {
        game.Tap(shop->Self().At("Frame/Body/Page/Wares/Weapon Offers").Child(offer).At("Buy Button"));
        game.Run(0.8);
        if (game.CanTap("Items Earned/Body/OK")) game.Tap("Items Earned/Body/OK");
        game.Run(0.5);
    }
    EXPECT_LT(Inventory::GetItemQty("isekai_coin"), coinsBefore);
    ASSERT_TRUE(game.CanTap("Discard Window/Frame/Body/Page/Submit")) << "a fourth weapon asks which to leave";
    game.Screenshot("roguelike/discard");
    // Slot B is index 1 of the equipped weapons, where LayOut put "hg_t1"; the check below looks
    // at the same index.
    game.Tap("Discard Window/Frame/Body/Page/Cards/Slot B");
    game.Tap("Discard Window/Frame/Body/Page/Submit");
    game.Run(0.6);
    EXPECT_TRUE(run.givenWeapon.empty());
    EXPECT_NE(run.characterProgress.equippedWeapons[1], "hg_t1") << "the marked weapon was left behind";
    game.Screenshot("roguelike/shop after buying");

    const Ref<BubbleChat> bubble = shop->Self().At("Frame/Body/Page/Keeper/Stall/Aimu").GetComponent<BubbleChat>();
    for (int poke = 1; poke <= 5; ++poke) {
        // A poke while he is still talking goes unanswered.
        game.RunUntil("the bubble to close", [&] { return !bubble->IsShowing(); }, 10);
        game.Tap("Shop Window/Frame/Body/Page/Keeper/Stall/Aimu/Armpit");
        game.Run(0.3);
        if (poke == 3) game.Screenshot("roguelike/shopkeeper tickled");
    }
    EXPECT_EQ(shop->aimuArmpitCount, 4);
    game.Tap("Shop Window/Frame/Body/Page/Keeper/Leave");
    game.Run(2.5);
    EXPECT_TRUE(RoguelikeMap::GetNode(10)->completed) << "thrown out after the fifth poke";
    EXPECT_FALSE(shop->Self().IsActiveInHierarchy());

    game.Tap("Map Screen/Plane/Boss");
    Journeys::AwaitStage(game);
    TestPlayer player(game);
    // Nothing here catches the error of a run that takes longer than 900 seconds, so it ends the
    // walk, whereas PlayToTheEnd in Journeys gives such a run up.
    player.PlayUntil(
        "the boss's end",
        [] { return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing(); }, 900);
    ASSERT_TRUE(GameController::instance->IsWinShowing());
    game.RunUntil("the results", [&] { return game.CanTap("Win Window/Frame/Body/Answers/Main Menu"); }, 20);
    game.Tap("Win Window/Frame/Body/Answers/Main Menu");
    // The boss's results lead into a conversation, and that leads back to the roguelike's map and
    // not to the main menu.
    AwaitScene(game, "Dialogue");
    game.Screenshot("roguelike/boss talk");
    Journeys::SkipConversation(game);
    AwaitScene(game, "Roguelike");
    game.RunUntil(
        "the reward", [&] { return game.CanTap("Battle Reward Window/Frame/Body/Page/Choices/Level Up Choice"); }, 10);
    game.Screenshot("roguelike/reward");
    game.ExpectTidyText();
    game.Tap("Battle Reward Window/Frame/Body/Page/Choices/Buff Choice 1/Details");
    game.Run(0.5);
    ASSERT_TRUE(game.CanTap("Buff Detail/Frame/Body/Answers/OK")) << "the small button shows the buff up close";
    EXPECT_FALSE(run.claimed) << "looking is not choosing";
    game.Screenshot("roguelike/reward buff detail");
    game.Tap("Buff Detail/Frame/Body/Answers/OK");
    game.Run(0.5);
    SceneObject& buffLines = *World::Find("Map Screen/Status/Buffs/Viewport/Content");
    // Counted before the claim, so that the one line added by the buff can be told from those
    // already there.
    const int linesBefore = buffLines.ChildCount();
    game.Tap("Battle Reward Window/Frame/Body/Page/Choices/Buff Choice 1");
    EXPECT_EQ(buffLines.ChildCount(), linesBefore + 1) << "the status follows the buff taken";
    EXPECT_EQ(run.mapIndex, 2) << "the claim moves the run on at once";
    game.RunUntil("the coins", [&] { return game.CanTap("Items Earned/Body/OK"); }, 10);
    game.Run(1.5);
    game.Screenshot("roguelike/reward coins");
    game.Tap("Items Earned/Body/OK");
    game.AwaitText("Map 1 Completed!");
    game.Screenshot("roguelike/map completed");
    game.Tap("Message/OK");
    game.Run(1);
    EXPECT_TRUE(game.Sees("Map 2"));
    // One and not two: opening the buff's detail added nothing, only the choice did.
    EXPECT_EQ(run.roguelikeBuffDatas.size(), 1u);
    game.Screenshot("roguelike/map 2");
}
