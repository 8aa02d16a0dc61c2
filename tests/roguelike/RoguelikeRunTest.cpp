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
#include "progression/inventory/Inventory.h"
#include "roguelike/map/RoguelikeMap.h"
#include "roguelike/map/RoguelikeNode.h"
#include "roguelike/map/RoguelikeNodeEventWindow.h"
#include "roguelike/run/RoguelikeCharacterChoice.h"
#include "roguelike/run/RoguelikeDebug.h"
#include "roguelike/run/RoguelikeMenu.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "service/Service.h"
#include "support/Game.h"

namespace {

using Kind = RoguelikeNodeType;

/// The backend id that the "exclusion" row of "Mailbox Data" lists.
const char* const testerId = "2B8E6A0C4D1F9357";

/// The roguelike screen, opened on its map as after a battle, with a run under way.
class RoguelikeRun : public testing::Test {
protected:
    RoguelikeRun() {
        game.AwaitData();
        OnlineTime::RefreshTime(5);
        game.RunUntil("the clock", [] { return OnlineTime::SyncedTime() != DateTime::Min(); });
        RoguelikeSaveData& run = Run();
        run.selectedCharacter = "Vovev";
        run.characterProgress.equippedWeapons = {"melee_t1", "", ""};
    }

    /// A part of the screen, shown or not.
    static Ref<SceneObject> Screen(const std::string& path) { return World::Find("Roguelike/" + path); }
    static RoguelikeSaveData& Run() { return RoguelikeSaveData::Instance(); }
    static RoguelikeMap& Map() { return *RoguelikeMap::instance; }
    static RoguelikeNode& Node(int id) { return *RoguelikeMap::GetNode(id); }

    void Open() {
        DataStorage::lastScene = "Main";
        Scenes::Load("Roguelike");
        game.RunUntil("the map", [] { return RoguelikeMap::instance && Scenes::ActiveName() == "Roguelike"; });
        game.Run(0.5);
    }

    /// The first shown node of that column.
    static RoguelikeNode& InColumn(int column, int skip = 0) {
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

    Game game{Game::NoScene()};
};

}  // namespace

TEST_F(RoguelikeRun, ANewMapOffersTheStartAloneAndEachStepClosesTheOtherWays) {
    Open();
    for (const Ref<RoguelikeNode>& node : Map().MapNodes()) EXPECT_EQ(node->IsClickable(), node->id == 0) << node->id;
    EXPECT_EQ(Run().currentNodeId, 0);

    Node(0).Complete(false);
    for (const Ref<RoguelikeNode>& next : Node(0).connectedNodes) EXPECT_TRUE(next->IsClickable());
    RoguelikeNode& chosen = InColumn(0);
    RoguelikeNode& other = InColumn(0, 1);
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
    Run().mapIndex = 2;
    Run().currentHealth = 0;
    Open();
    EXPECT_TRUE(game.Sees("Game Over"));
    // Leaving before the message closes, as a phone put away would, pays nothing yet.
    Open();
    EXPECT_TRUE(game.Sees("Game Over"));
    EXPECT_EQ(Inventory::GetItemQty("cherry_quartz"), 0);
    CloseMessage();
    EXPECT_EQ(Inventory::GetItemQty("cherry_quartz"), 100 * 2 + 50 * 6 - 100);
    EXPECT_EQ(Run().mapIndex, 1);
}

TEST_F(RoguelikeRun, AWholeCycleIsAllCompletedAndBeforeTheSecondCycleTheMessageSaysWhenItOpens) {
    struct Case {
        DateTime serverUtc;
        int mapIndex;
        std::string message;
        int quartz;
    };
    const Case cases[] = {
        {DateTime(2026, 12, 16, 5), 5, "All Completed!", 100 * 5 + 50 * 24 - 100},
        {DateTime(2023, 6, 1, 5), 3, "All Completed!\nNext cycle will open at 6/26/2023 UTC +7",
         100 * 3 + 50 * 12 - 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Inventory::AddItem("cherry_quartz", -Inventory::GetItemQty("cherry_quartz"));
        Run().furthestNode = 0;
        Run().mapIndex = c.mapIndex;
        Run().selectedCharacter = "Rado";
        Run().currentHealth = 1;
        game.GetService().SetUtcNow(c.serverUtc);
        OnlineTime::RefreshTime(5);
        game.Run(1);
        Open();
        if (c.mapIndex <= 4) Map().GameOver(true);
        game.Run(0.5);
        EXPECT_EQ(World::Find("Message")->GetComponentInChildren<Label>()->Text(), c.message);
        CloseMessage();
        EXPECT_EQ(Inventory::GetItemQty("cherry_quartz"), c.quartz);
        game.Tap("Items Earned/OK");
        game.Run(0.5);
    }
}

TEST(RoguelikeMenu, TheSeasonCountdownStopsAtItsEndAndTheSecondCycleBeginsOnItsDay) {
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
    game.Step(2);
    EXPECT_FALSE(panel->IsActive()) << "the panel closes itself for a player";
    const Ref<RoguelikeDebug> tools = panel->GetComponent<RoguelikeDebug>();
    const int level = Run().characterProgress.level;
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
    const std::string hero = Run().selectedCharacter;
    ASSERT_FALSE(hero.empty());
    EXPECT_EQ(Screen("Map Screen/Status/Hero/Words/Name")->GetComponent<Label>()->Text(), hero);
    EXPECT_TRUE(Screen("Windows/Loadout Window")->IsActiveInHierarchy());
    game.ExpectTidyText();
    game.Screenshot("roguelike/chosen");
}

TEST_F(RoguelikeRun, TheStatusShowsTheRunsHealthAndEachBuffInItsColour) {
    Run().characterProgress.level = 3;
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
