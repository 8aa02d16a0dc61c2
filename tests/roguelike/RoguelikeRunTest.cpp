/*
 * Drives runs through the roguelike screen and checks that the save record and what is on show
 * agree: steps on the map, the end of a run and its pay, guild upgrades, the choice of heroes and
 * weapons. The fixture waits for data and clock, writes a hero into the record and leaves the
 * scene unloaded; a test then adjusts the record and calls Open, which builds the screen from it.
 * Calling Open again stands for a restart: the record stays while nodes and windows are made anew,
 * so references to them must be fetched afresh. The last test covers how the record itself comes
 * into being.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/popup/PopUp.h"
#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/time/OnlineTime.h"
#include "liveops/quests/QuestSystem.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemSlotPref.h"
#include "roguelike/buffs/RoguelikeBuffSO.h"
#include "roguelike/guild/RoguelikeGuildUpgrade.h"
#include "roguelike/map/RoguelikeMap.h"
#include "roguelike/map/RoguelikeNode.h"
#include "roguelike/map/RoguelikeNodeEventWindow.h"
#include "roguelike/run/RoguelikeCharacterChoice.h"
#include "roguelike/run/RoguelikeDebug.h"
#include "roguelike/run/RoguelikeMenu.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "roguelike/run/RoguelikeStatusWindow.h"
#include "roguelike/run/RoguelikeWeaponChoice.h"
#include "service/Service.h"
#include "support/Game.h"

namespace {

using Kind = RoguelikeNodeType;

/// The backend id that the "exclusion" row of "Mailbox Data" lists.
const char* const testerId = "2B8E6A0C4D1F9357";

/// The roguelike screen, opened on its map as after a battle, with a run under way.
class RoguelikeRun : public testing::Test {
protected:
    // The order matters: the record is part of the loaded data, and the cycle rules go by the
    // synced time. A chosen hero lets Open reach the map; without one the character choice comes
    // up over it.
    RoguelikeRun() {
        game.AwaitData();
        OnlineTime::RefreshTime(5);
        // DateTime::Min stands for a clock that has had no answer yet.
        game.RunUntil("the clock", [] { return OnlineTime::SyncedTime() != DateTime::Min(); });
        RoguelikeSaveData& run = Run();
        run.selectedCharacter = "Vovev";
        run.characterProgress.equippedWeapons = {"melee_t1", "", ""};
    }

    /// A part of the screen, shown or not.
    static Ref<SceneObject> Screen(const std::string& path) { return World::Find("Roguelike/" + path); }
    static RoguelikeSaveData& Run() { return RoguelikeSaveData::Instance(); }
    // Map and Node dereference without a check, so they need an open screen, and their references
    // last until the next Open.
    static RoguelikeMap& Map() { return *RoguelikeMap::instance; }
    static RoguelikeNode& Node(int id) { return *RoguelikeMap::GetNode(id); }

    void Open() {
        // Coming from Main with a map begun leads straight to the map, as the table of the panel
        // test below shows.
        DataStorage::lastScene = "Main";
        Scenes::Load("Roguelike");
        game.RunUntil("the map", [] { return RoguelikeMap::instance && Scenes::ActiveName() == "Roguelike"; });
        game.Run(0.5);
    }

    /// The first shown node of that column.
    static RoguelikeNode& InColumn(int column, int skip = 0) {
        // Hidden slots do not use up skip, because the active check comes first. With all three
        // slots of column 0 shown and skip 1, node 1 lowers skip to 0 and node 2 is returned.
        for (int slot = 0; slot < 3; ++slot) {
            RoguelikeNode& node = Node(1 + column * 3 + slot);
            if (node.GetActive() && skip-- == 0) return node;
        }
        throw std::runtime_error("no such node");
    }

    void CloseMessage() {
        game.Tap("Message Answers/OK");
        game.Run(0.5);
    }

    // Starts without a scene, so that the constructor's body can fill the record before the screen
    // reads it.
    Game game{Game::NoScene()};
};

}  // namespace

TEST_F(RoguelikeRun, ANewMapOffersTheStartAloneAndEachStepClosesTheOtherWays) {
    Open();
    for (const Ref<RoguelikeNode>& node : Map().MapNodes()) EXPECT_EQ(node->IsClickable(), node->id == 0) << node->id;
    EXPECT_EQ(Run().currentNodeId, 0);

    Node(0).Complete(false);
    for (const Ref<RoguelikeNode>& next : Node(0).connectedNodes) EXPECT_TRUE(next->IsClickable());
    // Both are ways out of the finished start and open at this point; taking one must shut the
    // other.
    RoguelikeNode& chosen = InColumn(0);
    RoguelikeNode& other = InColumn(0, 1);
    // Changed on the live node, since the click goes by the node's type: a camp opens a window
    // that can be finished without a battle.
    chosen.nodeType = Kind::Camp;
    chosen.OnClickNode();
    EXPECT_EQ(Run().currentNodeId, chosen.id);
    EXPECT_TRUE(chosen.IsClickable());
    EXPECT_FALSE(other.IsClickable()) << "choosing one way closes the others";
    ASSERT_TRUE(Screen("Windows/Camp Window")->IsActiveInHierarchy());

    // However often the window is told, the camp is finished once.
    const Ref<RoguelikeNodeEventWindow> camp = Screen("Windows/Camp Window")->GetComponent<RoguelikeNodeEventWindow>();
    camp->NodeDone();
    camp->NodeDone();
    EXPECT_TRUE(chosen.completed);
    EXPECT_TRUE(Run().roguelikeNodeDatas[chosen.id].completed);
    for (const Ref<RoguelikeNode>& next : chosen.connectedNodes) EXPECT_TRUE(next->IsClickable());
    // The two are the start and the camp: the second NodeDone must not have completed anything
    // further on.
    int completed = 0;
    for (const Ref<RoguelikeNode>& node : Map().MapNodes()) completed += node->completed;
    EXPECT_EQ(completed, 2);
}

TEST_F(RoguelikeRun, TheMapComesBackAsItWasWhenTheScreenOpensAgain) {
    Open();
    Node(0).Complete(false);
    RoguelikeNode& chosen = InColumn(0);
    chosen.nodeType = Kind::RandomEvent;
    chosen.OnClickNode();
    const int chosenId = chosen.id;
    // A copy, so that the new screen is compared with the state before it opened, whatever the
    // opening writes to the record.
    std::vector<RoguelikeNodeData> before = Run().roguelikeNodeDatas;

    // Opening the screen again makes new nodes: the chosen one is gone with the old screen.
    Open();
    ASSERT_EQ(Map().MapNodes().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        const RoguelikeNode& node = Node(static_cast<int>(i));
        SCOPED_TRACE(i);
        EXPECT_EQ(node.nodeType, before[i].nodeType);
        EXPECT_EQ(node.GetActive(), before[i].active);
        EXPECT_EQ(node.completed, before[i].completed);
        // The start and the boss are left out; places are compared for the nodes in the columns.
        if (i > 0 && i + 1 < before.size())
            EXPECT_EQ(node.GetComponent<RectTransform>()->AnchoredPosition(), Vec2(before[i].position));
        std::vector<int> links;
        for (const Ref<RoguelikeNode>& next : node.connectedNodes) links.push_back(next->id);
        EXPECT_EQ(links, before[i].connected);
    }
    EXPECT_EQ(Run().currentNodeId, chosenId);
    EXPECT_TRUE(Node(chosenId).IsClickable()) << "the node under way is offered again";
}

TEST_F(RoguelikeRun, ARunIsPaidInQuartzOnlyAsItsEndIsClosedAndOnlyForProgressBeyondTheBest) {
    Inventory::AddItem("isekai_coin", 120);
    Open();
    Node(0).Complete(false);
    // The run ends in two steps. GameOver shows the message and leaves hero, quartz and best
    // progress as they are; closing the message pays the quartz, raises furthestNode, takes the
    // run's coins and clears the hero. A restart in between can therefore show the end again
    // without paying twice.
    Map().GameOver(false);
    game.Run(0.5);
    EXPECT_TRUE(game.Sees("Game Over"));
    EXPECT_EQ(Inventory::GetItemQty("cherry_quartz"), 0);
    EXPECT_EQ(Run().furthestNode, 0) << "the best progress waits for the close too";
    EXPECT_EQ(Run().selectedCharacter, "Vovev");

    CloseMessage();
    EXPECT_EQ(Inventory::GetItemQty("cherry_quartz"), 50) << "one node beyond the best";
    EXPECT_EQ(Run().furthestNode, 1);
    EXPECT_EQ(Inventory::GetItemQty("isekai_coin"), 0);
    EXPECT_TRUE(Run().selectedCharacter.empty());
    EXPECT_EQ(Run().currentHealth, 1);
    EXPECT_EQ(Run().currentNodeId, 0) << "a first map for the next run";
    game.Tap("Items Earned/OK");
    game.Run(0.5);
    EXPECT_TRUE(Screen("Windows/Guild Window")->IsActiveInHierarchy());
    EXPECT_FALSE(Screen("Map Screen")->IsActiveInHierarchy());
    EXPECT_FALSE(Screen("Windows/Character Choice")->IsActiveInHierarchy()) << "the next hero is chosen on the map";

    // The same progress again pays nothing and leaves the guild shut.
    Screen("Windows/Guild Window")->SetActive(false);
    // The end cleared the hero, so the next run needs a new one. Its single finished node equals
    // the best of 1, which leaves nothing beyond it to pay for.
    Run().selectedCharacter = "Zod";
    Open();
    Node(0).Complete(false);
    Map().GameOver(false);
    game.Run(0.5);
    CloseMessage();
    EXPECT_EQ(Inventory::GetItemQty("cherry_quartz"), 50);
    EXPECT_FALSE(Screen("Windows/Guild Window")->IsActiveInHierarchy());
}

TEST_F(RoguelikeRun, AFallenHeroEndsTheRunWhenTheMapOpensAndTheEndWaitsThroughARestartOfTheScreen) {
    // A health of 0 in the record is what marks the fallen hero. It outlasts the second Open, so
    // the message returns until it is closed.
    Run().mapIndex = 2;
    Run().currentHealth = 0;
    Open();
    EXPECT_TRUE(game.Sees("Game Over"));
    // Leaving before the message closes, as a phone put away would, pays nothing yet.
    Open();
    EXPECT_TRUE(game.Sees("Game Over"));
    EXPECT_EQ(Inventory::GetItemQty("cherry_quartz"), 0);
    CloseMessage();
    // Reaching map 2 gives 100 × 2 - 100, and the six steps of map 1 (start, four columns, boss)
    // give 50 each: 200 + 300 - 100 = 400.
    EXPECT_EQ(Inventory::GetItemQty("cherry_quartz"), 100 * 2 + 50 * 6 - 100);
    EXPECT_EQ(Run().mapIndex, 1);
}

TEST_F(RoguelikeRun, AWholeCycleIsAllCompletedAndBeforeTheSecondCycleTheMessageSaysWhenItOpens) {
    struct Case {
        DateTime serverUtc;
        int mapIndex;
        std::string message;
        int quartz;
        /// The app closed on the message after the last boss's claim, and the screen opens again.
        bool reopenedAfterClaim = false;
    };
    // The pay is 100 × map + 50 × steps - 100, with six steps for each map before the current one:
    // map 5 gives 500 + 1200 - 100 = 1600, map 3 gives 300 + 600 - 100 = 800. Closing the app
    // after the claim must not change the sum, so the last two cases agree.
    const Case cases[] = {
        {DateTime(2026, 12, 16, 5), 5, "All Completed!", 100 * 5 + 50 * 24 - 100},
        {DateTime(2023, 6, 1, 5), 3, "All Completed!\nNext cycle will open at 6/26/2023 UTC +7",
         100 * 3 + 50 * 12 - 100},
        {DateTime(2023, 6, 1, 5), 3, "All Completed!\nNext cycle will open at 6/26/2023 UTC +7",
         100 * 3 + 50 * 12 - 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message + (c.reopenedAfterClaim ? " (reopened)" : ""));
        // The cases share one save, so quartz, best progress, hero and health are set back; a best
        // left over from the case before would lower the pay.
        Inventory::AddItem("cherry_quartz", -Inventory::GetItemQty("cherry_quartz"));
        Run().furthestNode = 0;
        Run().mapIndex = c.mapIndex;
        Run().selectedCharacter = "Rado";
        Run().currentHealth = 1;
        game.GetService().SetUtcNow(c.serverUtc);
        OnlineTime::RefreshTime(5);
        // The answer takes a moment to arrive, and the cycle is judged by the synced clock.
        game.Run(1);
        if (c.reopenedAfterClaim) {
            // The first Open provides a map whose last node, the boss, is then marked as done and
            // claimed; the second Open has to find the run in that state.
            Open();
            Run().roguelikeNodeDatas.back().completed = true;
            Run().claimed = true;
        }
        Open();
        // Map 5 and a claimed boss both end the run as the screen opens, so GameOver is called
        // just for the case that has neither.
        if (c.mapIndex <= 4 && !c.reopenedAfterClaim) Map().GameOver(true);
        game.Run(0.5);
        ASSERT_TRUE(World::Find("Message")) << "the run ends at once";
        EXPECT_EQ(World::Find("Message")->GetComponentInChildren<Label>()->Text(), c.message);
        CloseMessage();
        EXPECT_EQ(Inventory::GetItemQty("cherry_quartz"), c.quartz);
        // Shuts the pay window, so that it does not lie over the next case.
        game.Tap("Items Earned/OK");
        game.Run(0.5);
    }
}

TEST(RoguelikeMenu, TheSeasonCountdownStopsAtItsEndAndTheSecondCycleBeginsOnItsDay) {
    // From 19:55 to midnight are 4 hours and 5 minutes, and three more days reach the season's
    // end. Seconds are dropped, so the last half minute reads 0D 0H 0M; from the end itself on the
    // text is empty.
    const std::pair<DateTime, std::string> countdowns[] = {
        {DateTime(2023, 7, 8, 19, 55), "3D 4H 5M"},
        {DateTime(2023, 7, 11, 23, 59, 30), "0D 0H 0M"},
        {DateTime(2023, 7, 12), ""},
        {DateTime(2026, 12, 29), ""},
    };
    for (const auto& [now, text] : countdowns) EXPECT_EQ(RoguelikeMenu::TimeLeftText(now), text) << now.ToString();
}

TEST_F(RoguelikeRun, TheTestersToolsShowAndWorkForTestersAlone) {
    Open();
    EXPECT_FALSE(Screen("Map Screen/Tester")) << "a player has no door to the tools";
    const Ref<SceneObject> panel = Screen("Windows/Tester Panel");
    panel->SetActive(true);
    // The panel was switched on by force and needs frames to run its own check and close.
    game.Step(2);
    EXPECT_FALSE(panel->IsActive()) << "the panel closes itself for a player";
    const Ref<RoguelikeDebug> tools = panel->GetComponent<RoguelikeDebug>();
    const int level = Run().characterProgress.level;
    // Called past the closed panel, so the tools have to check the player themselves: level and
    // hero must stay as they were.
    tools->AddLevelChar();
    tools->ResetSave();
    EXPECT_EQ(Run().characterProgress.level, level);
    EXPECT_EQ(Run().selectedCharacter, "Vovev") << "a player cannot wipe the run";

    DataStorage::currentData->playfabId = testerId;
    Open();
    EXPECT_TRUE(Screen("Map Screen/Tester")->IsActiveInHierarchy());
    game.Tap("Map Screen/Tester");
    game.Run(0.5);
    game.Type("Tester Panel/Frame/Body/Page/Amount", "4");
    game.Tap("Tester Panel/Frame/Body/Page/Actions/Add Level");
    EXPECT_EQ(Run().characterProgress.level, level + 4);
    game.Screenshot("roguelike/tester panel");
}

TEST_F(RoguelikeRun, ThreeHeroesAreOfferedInOtherOutfitsWithTheirStartingWeaponsAndTheChosenOneIsShownAtOnce) {
    for (const int startWeapon : {0, 2}) {
        SCOPED_TRACE(startWeapon);
        // An empty hero brings up the choice. The upgrade adds to the one weapon a hero starts
        // with: 0 gives one weapon, 2 gives three, which fills the slots.
        Run().selectedCharacter.clear();
        Run().roguelikeUpgrades["Start Weapon"] = startWeapon;
        Open();
        const Ref<RoguelikeCharacterChoice> choice =
            Screen("Windows/Character Choice")->GetComponent<RoguelikeCharacterChoice>();
        ASSERT_TRUE(choice->Self().IsActiveInHierarchy());
        const auto offers = choice->Offers();
        ASSERT_EQ(offers.size(), 3u);
        std::set<CharacterNames> heroes;
        for (const auto& offer : offers) {
            heroes.insert(offer.characterName);
            EXPECT_NE(offer.skin, "default");
            // Empty slots are skipped and the set merges doubles, so its size shows that the
            // weapons differ.
            std::set<std::string> weapons;
            for (const std::string& weapon : offer.weapons)
                if (!weapon.empty()) weapons.insert(weapon);
            EXPECT_EQ(std::ssize(weapons), 1 + startWeapon) << "distinct weapons";
        }
        EXPECT_EQ(heroes.size(), 3u);
        const Ref<Weapon> first = DataStorage::allWeaponsDict.ValueOr(offers[0].weapons[0]);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->weaponData->weaponType, WeaponType::melee) << "the first offer's first weapon is a blade";
    }

    game.Tap("Character Choice/Frame/Body/Offers/Character Offer(Clone)");
    game.Run(0.5);
    // Read back from the record, so the test does not depend on which offer the tap hits.
    const std::string hero = Run().selectedCharacter;
    ASSERT_FALSE(hero.empty());
    EXPECT_EQ(Screen("Map Screen/Status/Hero/Words/Name")->GetComponent<Label>()->Text(), hero);
    EXPECT_TRUE(Screen("Windows/Loadout Window")->IsActiveInHierarchy());
    game.ExpectTidyText();
    game.Screenshot("roguelike/chosen");
}

TEST_F(RoguelikeRun, TheStatusShowsTheRunsHealthAndEachBuffInItsColour) {
    Run().characterProgress.level = 3;
    // Health is stored as a share: at level 3 the full amount is 120, and half of it shows as 60.
    Run().currentHealth = 0.5f;
    Run().roguelikeBuffDatas = {{{StatusType::attack, 0.12f}}, {{StatusType::defense, -0.04f}}};
    Open();
    EXPECT_EQ(Screen("Map Screen/Status/Health/Text")->GetComponent<Label>()->Text(), "60/120");
    SceneObject& list = *Screen("Map Screen/Status/Buffs/Viewport/Content");
    ASSERT_EQ(list.ChildCount(), 3) << "the template and two buffs";
    for (int i = 1; i <= 2; ++i) {
        const bool malus = i == 2;
        SceneObject& line = list.Child(i);
        EXPECT_EQ(line.At("Icon/Down").IsActive(), malus);
        EXPECT_EQ(line.At("Icon/Up").IsActive(), !malus);
        EXPECT_FALSE(line.At("Text").GetComponent<Label>()->Text().empty());
    }
    game.Screenshot("roguelike/status with buffs");
}

TEST_F(RoguelikeRun, TheScreenOpensOnThePanelOfWhereThePlayerCameFrom) {
    struct Case {
        std::string previous;
        int currentNodeId;
        bool landing, main, map;
    };
    // A node id of -1 stands for no map begun, so Dialogue leads to the landing panel with -1 and
    // to the map with 0. Main panel and map are active together when the map shows; from Shop the
    // main panel shows without it.
    const Case cases[] = {
        {"Character Select", 0, true, false, false},
        {"Dialogue", -1, true, false, false},
        {"Dialogue", 0, false, true, true},
        {"Main", 0, false, true, true},
        {"Shop", 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previous + " " + std::to_string(c.currentNodeId));
        Run().currentNodeId = c.currentNodeId;
        // Set and loaded by hand, because Open would put Main here.
        DataStorage::lastScene = c.previous;
        Scenes::Load("Roguelike");
        game.Run(1);
        EXPECT_EQ(Screen("Landing Panel")->IsActiveInHierarchy(), c.landing);
        EXPECT_EQ(Screen("Main Panel")->IsActiveInHierarchy(), c.main);
        EXPECT_EQ(Screen("Map Screen")->IsActiveInHierarchy(), c.map);
    }
}

TEST_F(RoguelikeRun, AGivenWeaponTakesAFreeSlotAndAFourthWaitsThroughARestartForTheChoiceOfWhichToLeave) {
    // 45 lies above the 40 at which the t1 weapons stop, so the labels below show both the run's
    // level and the weapon's limit.
    Run().weaponsLevel = 45;
    Run().characterProgress.equippedWeapons = {"melee_t1", "hg_t1", ""};
    Open();
    // A reference into the record, which outlives the screen; the window is looked up on each call
    // because a restart replaces it.
    const auto& slots = Run().characterProgress.equippedWeapons;
    const auto window = [] { return Screen("Windows/Discard Window"); };
    const auto closeShownWeapon = [&] {
        game.Run(1.5);
        EXPECT_TRUE(game.Sees("You got new weapon"));
        game.Tap("Items Earned/OK");
        game.Run(0.5);
    };
    RoguelikeStatusWindow::GiveWeapon("ar_t1");
    closeShownWeapon();
    EXPECT_EQ(slots[2], "ar_t1");
    EXPECT_FALSE(window()->IsActiveInHierarchy()) << "a free slot asks nothing";

    struct Case {
        std::string weapon;
        /// The card tapped; none leaves the choice as it was, at first the first slot.
        std::string card;
        bool restart;
        std::string label;
        std::array<std::string, 3> after;
    };
    // The cases build on each other. With no card the first weapon goes; Slot C gives up the
    // third; the next case taps nothing, keeps that choice and replaces the third again; New
    // leaves the new weapon behind and the three as they were.
    const Case cases[] = {
        {"slime_tamer", "", true, "Lv 45", {"slime_tamer", "hg_t1", "ar_t1"}},
        {"melee_t1", "Slot C", false, "Lv 40", {"slime_tamer", "hg_t1", "melee_t1"}},
        {"ar_t1", "", false, "Lv 40", {"slime_tamer", "hg_t1", "ar_t1"}},
        {"melee_t1", "New", false, "Lv 40", {"slime_tamer", "hg_t1", "ar_t1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon + " " + c.card);
        RoguelikeStatusWindow::GiveWeapon(c.weapon);
        closeShownWeapon();
        ASSERT_TRUE(window()->IsActiveInHierarchy());
        const Ref<RoguelikeWeaponChoice> choice = window()->GetComponent<RoguelikeWeaponChoice>();
        EXPECT_EQ(choice->newWeaponItemReward->qty->Text(), c.label) << "the run's level, at most the weapon's own";
        // The weapon stays in the record until the choice is made, which carries it through the
        // restart.
        EXPECT_EQ(Run().givenWeapon, c.weapon);
        if (c.restart) {
            Open();
            ASSERT_TRUE(window()->IsActiveInHierarchy()) << "the weapon waits through a restart of the screen";
            EXPECT_EQ(window()->GetComponent<RoguelikeWeaponChoice>()->NewWeaponId(), c.weapon);
            game.PressBack();
            game.Run(0.5);
            ASSERT_TRUE(window()->IsActiveInHierarchy()) << "the back key leaves the choice open";
        }
        if (!c.card.empty()) game.Tap("Discard Window/Frame/Body/Page/Cards/" + c.card);
        game.Tap("Discard Window/Frame/Body/Page/Submit");
        game.Run(0.5);
        EXPECT_EQ(slots, c.after);
        EXPECT_TRUE(Run().givenWeapon.empty());
        EXPECT_FALSE(window()->IsActiveInHierarchy());
    }
}

TEST_F(RoguelikeRun, TheGuildSellsALevelForExactlyItsPriceUpToTheCapOfTheCycleAndItsStartBonusesActOnTheNextHero) {
    Open();
    const Ref<SceneObject> window = Screen("Windows/Guild Window");
    window->SetActive(true);
    game.Run(0.5);
    const Ref<RoguelikeGuildUpgrade> guild = window->GetComponent<RoguelikeGuildUpgrade>();
    const auto text = [&](const std::string& path) {
        return window->At("Frame/Body/Page/Detail/" + path).GetComponent<Label>()->Text();
    };
    game.Tap("Start Level");
    // The text tells what the next level would give: 3 at level 0, then 6 at level 1.
    EXPECT_EQ(text("Description"), "Levels a run starts with: 3") << "what the first level gives";
    EXPECT_EQ(text("Buy/Price"), "<sprite=4>150");

    // One quartz short, then exact. Unlike the shop on the map, the guild sells at the price
    // itself.
    Inventory::AddItem("cherry_quartz", 149);
    game.Tap("Guild Window/Frame/Body/Page/Detail/Buy");
    EXPECT_EQ(Run().roguelikeUpgrades.ValueOr("Start Level"), 0) << "too little quartz";
    Inventory::AddItem("cherry_quartz", 1);
    game.Tap("Guild Window/Frame/Body/Page/Detail/Buy");
    EXPECT_EQ(Run().roguelikeUpgrades.ValueOr("Start Level"), 1) << "exactly the price";
    EXPECT_EQ(Inventory::GetItemQty("cherry_quartz"), 0);
    EXPECT_EQ(text("Buy/Price"), "<sprite=4>250");
    EXPECT_EQ(text("Description"), "Levels a run starts with: 6");
    EXPECT_EQ(guild->SelectedUpgrade()->Name(), "Start Level") << "still chosen after the purchase";

    struct Cap {
        DateTime serverUtc;
        int level;
        bool capped;
    };
    // The first cycle stops at level 2; in the second the same level can still be raised, and the
    // stop is 5.
    const Cap caps[] = {{DateTime(2023, 6, 1, 5), 2, true}, {DateTime(2026, 12, 16, 5), 2, false},
                        {DateTime(2026, 12, 16, 5), 5, true}};
    // Plenty of quartz, so that a refused purchase is down to the cap.
    Inventory::AddItem("cherry_quartz", 5000);
    for (const Cap& c : caps) {
        SCOPED_TRACE(c.serverUtc.ToString() + " " + std::to_string(c.level));
        game.GetService().SetUtcNow(c.serverUtc);
        OnlineTime::RefreshTime(5);
        game.Run(1);
        Run().roguelikeUpgrades["Start Level"] = c.level;
        // The level was written past the window, so the window has to be told.
        guild->Refresh();
        EXPECT_EQ(text("Buy/Price") == "Max", c.capped);
        EXPECT_EQ(guild->buyButton->IsInteractable(), !c.capped);
        // Called directly, so the cap must hold even without the disabled button in between.
        guild->BuySelected();
        EXPECT_EQ(Run().roguelikeUpgrades.ValueOr("Start Level"), c.capped ? c.level : c.level + 1);
        int bars = 0;
        // The bars are found by the title beside them, since their own name does not tell which
        // upgrade they belong to.
        for (const Ref<SceneObject>& bar : window->Search(Inactive::skip, [](SceneObject& object) {
                 return object.Name() == "Level Bars" && object.Parent()->Find("Title")->GetComponent<Label>()->Text() ==
                                                             "Start Level";
             })->Children())
            bars += bar->IsActive();
        EXPECT_EQ(bars, 5) << "the bars of the full cap, also before it opens";
    }
    // Level 5 has no next level, so the text gives the value of the level reached: 5 × 3.
    EXPECT_EQ(text("Description"), "Levels a run starts with: 15") << "the top level's value";

    Run().roguelikeUpgrades["Start Level"] = 2;
    Run().roguelikeUpgrades["Start Gold"] = 1;
    Run().selectedCharacter.clear();
    const int coins = Inventory::GetItemQty("isekai_coin");
    Open();
    game.Tap("Character Choice/Frame/Body/Offers/Character Offer(Clone)");
    // A run starts at 1 and gains 3 for each of the two levels bought, 7 in all, for hero and
    // weapons alike. One level of Start Gold is worth 100 coins.
    EXPECT_EQ(Run().characterProgress.level, 1 + 2 * 3);
    EXPECT_EQ(Run().weaponsLevel, 1 + 2 * 3);
    EXPECT_EQ(Inventory::GetItemQty("isekai_coin"), coins + 100);
}

using RoguelikeRecord = HubTest;

TEST_F(RoguelikeRecord, ASaveWithoutARunRecordGetsANewOneAndLosesItsRunCoinsOnce) {
    Inventory::AddItem("isekai_coin", 75);
    Inventory::AddItem("cherry_quartz", 30);
    // With the record dropped, the next Instance has to create one. Coins belong to a run and go
    // with it; quartz is kept across runs and stays.
    DataStorage::currentData->roguelikeSaveData.reset();
    const RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    EXPECT_EQ(Inventory::GetItemQty("isekai_coin"), 0) << "no run, no run coins";
    EXPECT_EQ(Inventory::GetItemQty("cherry_quartz"), 30);
    EXPECT_FALSE(run.HasCharacter());
    EXPECT_EQ(run.currentNodeId, -1);
    EXPECT_EQ(run.mapIndex, 1);
    EXPECT_EQ(run.currentHealth, 1);
    EXPECT_EQ(run.weaponsLevel, 1);
    EXPECT_EQ(run.characterProgress.level, 1);
    EXPECT_EQ(run.characterProgress.currentSkin, "default");
    EXPECT_THAT(run.characterProgress.equippedWeapons, testing::Each(""));

    Inventory::AddItem("isekai_coin", 40);
    // The same address and the untouched coins show that the purse is emptied on creation and not
    // on each call.
    EXPECT_EQ(&RoguelikeSaveData::Instance(), &run) << "a record that is there is kept";
    EXPECT_EQ(Inventory::GetItemQty("isekai_coin"), 40);
}
