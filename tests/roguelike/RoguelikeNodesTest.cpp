/*
 * Plays a half-finished run through its shop, camp, event and buff windows, then checks the rules
 * for rewards and event outcomes without a map. TrailNodes writes the run into the
 * RoguelikeSaveData singleton and then opens the scene, so a test that edits the saved nodes
 * reloads before it uses them. Results are looked up in that record, in Inventory and in the
 * status list. Event outcomes share static state in RoguelikeEventChoiceSO, which ResetShared has
 * to empty before their text is compared.
 */
#include <set>

#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"
#include "roguelike/buffs/RoguelikeBuffManager.h"
#include "roguelike/buffs/RoguelikeBuffPref.h"
#include "roguelike/buffs/RoguelikeBuffSO.h"
#include "roguelike/events/RoguelikeEventChoiceSO.h"
#include "roguelike/events/RoguelikeRandomEvent.h"
#include "roguelike/map/RoguelikeMap.h"
#include "roguelike/map/RoguelikeNode.h"
#include "roguelike/nodes/RoguelikeBattleReward.h"
#include "roguelike/nodes/RoguelikeCampfire.h"
#include "roguelike/nodes/RoguelikeShopAimu.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "roguelike/run/RoguelikeStatusWindow.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

using NodeType = RoguelikeNodeType;

/// The roguelike screen on a run whose current node, 7, is done and leads to the shop (10) and an event (11).
class TrailNodes : public HubTest {
protected:
    // The record has to be complete before GoToSceneStatic, because the map is built from it as
    // the scene opens. This first opening stops at the landing panel, hence the two taps; Reload
    // needs neither.
    TrailNodes() {
        RoguelikeSaveData& run = RoguelikeSaveData::Instance();
        run.selectedCharacter = "Zod";
        // One slot is taken and two are free: the shop must not offer hg_t1 again, and a bought
        // weapon lands at index 1.
        run.characterProgress.equippedWeapons = {"hg_t1", "", ""};
        run.claimed = true;
        run.currentNodeId = 7;
        // Index and node id agree: 0 is the start, 1 to 12 are four columns of three, 13 is the
        // boss.
        for (int i = 0; i < 14; ++i) {
            RoguelikeNodeData node;
            node.nodeType = i == 10   ? NodeType::Shop
                            : i == 11 ? NodeType::RandomEvent
                            : i == 13 ? NodeType::Boss
                                      : NodeType::Battle;
            node.active = true;
            node.position = {0.21f * static_cast<float>(i), 0, 0};
            // Apart from the start and node 7, a node below 10 leads three ids on, to the same
            // slot of the next column: 4 to 7, 9 to 12. The last column, 10 to 12, ends at the
            // boss.
            node.connected = i == 0   ? std::vector{1, 2, 3}
                             : i == 7 ? std::vector{10, 11}
                             : i < 10 ? std::vector{i + 3}
                                      : std::vector{13};
            // A remainder of 1 picks the first slot of a column, so together with the start the
            // finished trail is 0, 1, 4, 7.
            node.completed = (i <= 7 && i % 3 == 1) || i == 0;
            run.roguelikeNodeDatas.push_back(node);
        }
        UIFunctions::GoToSceneStatic("Roguelike");
        Journeys::AwaitScene(game, "Roguelike");
        game.Tap("Landing Panel/Enter");
        game.Tap("Main Panel/Doors/Set Out");
        game.Run(1);
    }

    /// The screen loaded again from itself, which opens straight on the map.
    void Reload() {
        // Components found before this belong to the old screen and must be looked up again
        // afterwards.
        UIFunctions::GoToSceneStatic("Roguelike");
        Journeys::AwaitScene(game, "Roguelike");
        game.Run(1);
    }

    // Adds the difference, which is negative when the purse holds more than the wanted sum.
    static void SetCoins(int coins) { Inventory::AddItem("isekai_coin", coins - Inventory::GetItemQty("isekai_coin")); }

    Ref<RoguelikeShopAimu> OpenShop() {
        game.Tap("Map Screen/Plane/Columns/Column 4/Slot 10/Node 10");
        game.Run(0.5);
        return World::FindComponent<RoguelikeShopAimu>();
    }

    static std::vector<std::string> WeaponOffers(RoguelikeShopAimu& shop) {
        std::vector<std::string> ids;
        SceneObject& row = shop.Self().At("Frame/Body/Page/Wares/Weapon Offers");
        // The offers start at child 2. Rows that are hidden or marked destroyed can still hang
        // here, so both kinds are passed over.
        for (int i = 2; i < row.ChildCount(); ++i) {
            if (row.Child(i).IsActive() && !row.Child(i).IsDestroyed()) ids.push_back(row.Child(i).Name());
        }
        return ids;
    }
};

}  // namespace

TEST_F(TrailNodes, TheShopSellsOnlyForMoreCoinsThanThePriceAndMarksWhatIsSold) {
    const Ref<RoguelikeShopAimu> shop = OpenShop();
    ASSERT_TRUE(shop);
    RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    run.currentHealth = 0.5f;
    // 200 is the price itself and must fail; 201 is the least that buys, leaving 1 coin and
    // raising health by 0.3.
    SetCoins(200);
    shop->BuyHealth();
    EXPECT_EQ(Inventory::GetItemQty("isekai_coin"), 200) << "as many coins as the price buy nothing";
    EXPECT_FLOAT_EQ(run.currentHealth, 0.5f);
    SetCoins(201);
    shop->BuyHealth();
    EXPECT_EQ(Inventory::GetItemQty("isekai_coin"), 1);
    EXPECT_FLOAT_EQ(run.currentHealth, 0.8f);

    const std::vector<std::string> offers = WeaponOffers(*shop);
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(std::set(offers.begin(), offers.end()).size(), 3u);
    for (const std::string& id : offers) EXPECT_NE(id, "hg_t1") << "the hero carries it already";

    SceneObject& first = shop->Self().At("Frame/Body/Page/Wares/Weapon Offers").Child(2);
    const int price = RoguelikeShopAimu::WeaponPrice(first.Name());
    EXPECT_EQ(first.At("Buy Button/Price").GetComponent<Label>()->Text(), fmt::format("<sprite=5> {}", price));
    // Weapons also need more than their price, so one extra coin is the least that lets the tap
    // buy.
    SetCoins(price + 1);
    game.Tap(first.At("Buy Button"));
    EXPECT_EQ(run.characterProgress.equippedWeapons[1], first.Name());
    EXPECT_TRUE(first.At("Sold").IsActive());
    EXPECT_FALSE(first.At("Buy Button").GetComponent<Button>()->IsInteractable()) << "Sold blocks a second purchase";

    SceneObject& buff = shop->Self().At("Frame/Body/Page/Wares/Buff Offers").Child(2);
    SetCoins(10000);
    game.Tap(buff.At("Buy Button"));
    ASSERT_EQ(run.roguelikeBuffDatas.size(), 1u);
    EXPECT_TRUE(buff.At("Sold").IsActive());
    EXPECT_EQ(World::Find("Map Screen/Status/Buffs/Viewport/Content")->ChildCount(), 2) << "the status follows at once";
}

// The price grows by 50 with each refresh of one stay: 200, 250, 300. The weapons follow from the
// number of refreshes and not from a fresh roll, so a count back at 0 brings the first three
// again. Otherwise reopening the screen would work as a free refresh.
TEST_F(TrailNodes, RefreshesCostMoreEachTimeWhileTheSameCountShowsTheSameWeapons) {
    Ref<RoguelikeShopAimu> shop = OpenShop();
    const std::vector<std::string> firstOffers = WeaponOffers(*shop);
    SetCoins(10000);
    std::vector<int> paid;
    for (int i = 0; i < 3; ++i) {
        const int before = Inventory::GetItemQty("isekai_coin");
        shop->BuyRefresh();
        paid.push_back(before - Inventory::GetItemQty("isekai_coin"));
    }
    EXPECT_EQ(paid, (std::vector{200, 250, 300}));

    Reload();
    shop = OpenShop();
    EXPECT_EQ(shop->RefreshPrice(), 200) << "a new stay on the screen starts the refreshes anew";
    EXPECT_EQ(WeaponOffers(*shop), firstOffers);
}

TEST_F(TrailNodes, LeavingFinishesTheShopOnceHoweverOftenItIsAsked) {
    const Ref<RoguelikeShopAimu> shop = OpenShop();
    // Quitting takes effect after a delay. The first ask is 2.1 seconds old when node 10 must be
    // done; the other two are made one second after it.
    shop->QuitShop();
    game.Run(1);
    shop->QuitShop();
    shop->InteractArmpit();
    game.Run(1.1);
    ASSERT_TRUE(RoguelikeMap::GetNode(10)->completed);
    // The party reaches another shop before the later asks would have run out: it must stay open.
    const Ref<RoguelikeNode> next = RoguelikeMap::GetNode(11);
    // After the 2.5 seconds below, the later asks are 3.6 seconds old, well past the time the
    // first one took. If they still counted, they would finish the current node, which is now 11.
    next->SetNode(11, NodeType::Shop);
    RoguelikeMap::instance->EnterNode(*next);
    game.Run(2.5);
    EXPECT_FALSE(next->completed);
    EXPECT_EQ(RoguelikeMap::currentNodeId(), 11);
}

TEST_F(TrailNodes, TheCampHealsOnlyAHurtHeroAndTrainsHerAndHerWeapons) {
    RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    // The type is changed in the record, so it takes the reload to turn the node on the map into a
    // camp.
    run.roguelikeNodeDatas[10].nodeType = NodeType::Camp;
    Reload();
    game.Tap("Map Screen/Plane/Columns/Column 4/Slot 10/Node 10");
    game.Run(0.5);
    const Ref<RoguelikeCampfire> camp = World::FindComponent<RoguelikeCampfire>();
    ASSERT_TRUE(camp);
    EXPECT_FALSE(camp->Self().At("Frame/Body/Page/Choices/Heal").GetComponent<Button>()->IsInteractable())
        << "full health leaves only training";
    game.Tap("Camp Window/Frame/Body/Page/Choices/Train");
    EXPECT_EQ(run.characterProgress.level, 6);
    EXPECT_EQ(run.weaponsLevel, 6);
    EXPECT_TRUE(RoguelikeMap::GetNode(10)->completed);
    // Calls the method itself, past the button, so the guard has to be in Train.
    camp->Train();
    EXPECT_EQ(run.weaponsLevel, 6) << "a finished camp ignores its buttons";
}

TEST_F(TrailNodes, ATappedBuffOpensItsDetailAndAGivenOneJoinsTheStatusAtOnce) {
    SceneObject& list = *World::Find("Map Screen/Status/Buffs/Viewport/Content");
    ASSERT_EQ(list.ChildCount(), 1) << "only the template";
    RoguelikeBuffManager::instance->GiveRandomBuff();
    // A copy, since the later push_back may move the vector's elements.
    const RoguelikeBuffData given = RoguelikeSaveData::Instance().roguelikeBuffDatas.at(0);
    ASSERT_EQ(list.ChildCount(), 2) << "the status follows the buff given";
    game.Run(0.5);
    const Ref<RoguelikeBuffPref> detail =
        World::Find("Buff Detail/Frame/Body/Shown")->GetComponent<RoguelikeBuffPref>();
    EXPECT_TRUE(game.CanTap("Buff Detail/Frame/Body/Answers/OK"));
    EXPECT_FLOAT_EQ(detail->buffData.statusValue.value, given.statusValue.value);
    game.Tap("Buff Detail/Frame/Body/Answers/OK");
    game.Run(0.5);
    EXPECT_FALSE(game.CanTap("Buff Detail/Frame/Body/Answers/OK"));

    // A buff written straight to the record gives no notice, so the list has to be told to redraw;
    // GiveRandomBuff saw to that by itself.
    RoguelikeSaveData::Instance().roguelikeBuffDatas.push_back({{StatusType::defense, -0.04f}});
    RoguelikeStatusWindow::RefreshShown();
    game.Tap(list.Child(2));
    game.Run(0.5);
    EXPECT_TRUE(game.CanTap("Buff Detail/Frame/Body/Answers/OK"));
    // One detail window serves both buffs: the Ref taken for the first now holds the second's
    // value.
    EXPECT_FLOAT_EQ(detail->buffData.statusValue.value, -0.04f);
    EXPECT_TRUE(detail->down->IsActive());
    EXPECT_NE(detail->descText->Text().find("Defense -4%"), std::string::npos) << detail->descText->Text();
    game.Screenshot("roguelike/buff detail");
    game.ExpectTidyText();
}

TEST_F(TrailNodes, AnEventsBuffJoinsTheStatusAtOnceAndShowsUpCloseWhenItsMessageCloses) {
    game.Tap("Map Screen/Plane/Columns/Column 4/Slot 11/Node 11");
    game.Run(0.5);
    const Ref<RoguelikeRandomEvent> window = World::FindComponent<RoguelikeRandomEvent>();
    ASSERT_TRUE(window);
    const Ref<RoguelikeBuffSO> defense = RoguelikeBuffManager::FindBuffSO(StatusType::defense);
    // A handmade event with one choice and one outcome leaves no outcome to chance. The references
    // into the two vectors stay valid because neither gets a second element.
    const auto event = MakeAsset<RoguelikeEventChoiceSO>("probe");
    event->story = "statue garden";
    RoguelikeEventChoiceSO::Choice& polish = event->choices.emplace_back();
    polish.choiceTitle = "polish";
    RoguelikeEventChoiceSO::ChoiceCallback& blessed = polish.choiceCallbacks.emplace_back();
    blessed.story = "blessed";
    // Equal bounds fix the tier at 1, which lets the last line compare with ValueAt(1).
    blessed.buffTierRange = {1, 1};
    blessed.callback.Subscribe(DataStorage::instance.Get(), [defense] { RoguelikeEventChoiceSO::GiveBuff(defense); });
    window->StartEvent(Ref(event.get()));

    game.Tap("Event Window/Frame/Body/Page/Words/Next");
    game.Tap("Event Window/Frame/Body/Page/Words/Choices/polish");
    // The buff is in the status before the event closes. This Next ends the typing, the following
    // one closes the event and finishes the node; then comes the message and, after its OK, the
    // buff's detail.
    game.Tap("Event Window/Frame/Body/Page/Words/Next");
    game.Run(0.1);
    EXPECT_TRUE(window->IsDone()) << "the first Next after a choice only hurries the typing";
    EXPECT_EQ(World::Find("Map Screen/Status/Buffs/Viewport/Content")->ChildCount(), 2) << "the template and the buff";
    game.Tap("Event Window/Frame/Body/Page/Words/Next");
    EXPECT_TRUE(RoguelikeMap::GetNode(11)->completed);
    game.AwaitText("Got new buff!");
    EXPECT_FALSE(game.CanTap("Buff Detail/Frame/Body/Answers/OK")) << "the buff waits for the message";
    game.Tap("Message/OK");
    game.Run(0.5);
    ASSERT_TRUE(game.CanTap("Buff Detail/Frame/Body/Answers/OK"));
    const Ref<RoguelikeBuffPref> detail =
        World::Find("Buff Detail/Frame/Body/Shown")->GetComponent<RoguelikeBuffPref>();
    EXPECT_FLOAT_EQ(detail->buffData.statusValue.value, defense->ValueAt(1));
}

// All four values fit (1.2 - 0.4 × roll) × base, with a base of 250 on map 1 and 350 on map 2: a
// roll of 0.5 gives 1.0 × 250. A higher roll pays less.
TEST(RunRewards, MapOnePaysTwoToThreeHundredCoinsRoundedHalfToEven) {
    EXPECT_EQ(RoguelikeBattleReward::CoinsFor(1, 0), 300);
    EXPECT_EQ(RoguelikeBattleReward::CoinsFor(1, 0.5f), 250);
    EXPECT_EQ(RoguelikeBattleReward::CoinsFor(1, 0.99999f), 200);
    EXPECT_EQ(RoguelikeBattleReward::CoinsFor(2, 0.75f), 315) << "(1.2 - 0.3) × 350";
}

namespace {

using EventSO = RoguelikeEventChoiceSO;
using RunEventEndings = HubTest;

EventSO::Choice Weighted(std::initializer_list<float> weights) {
    EventSO::Choice choice;
    for (float weight : weights) choice.choiceCallbacks.push_back({.probability = weight});
    return choice;
}

}  // namespace

TEST(RunEvents, AnOutcomeIsDrawnByWeightAndWeightsOfNothingGiveTheLast) {
    struct Case {
        std::initializer_list<float> weights;
        double roll;
        size_t outcome;
    };
    // The roll is scaled to the sum of the weights. With 1 and 3, 0.24 × 4 = 0.96 falls to the
    // first outcome and 0.26 × 4 = 1.04 to the second. A weight of 0 is passed over even at roll
    // 0, unless all are 0.
    for (const Case& c : {Case{{1, 3}, 0.0, 0}, Case{{1, 3}, 0.24, 0}, Case{{1, 3}, 0.26, 1}, Case{{1, 3}, 0.99, 1},
                          Case{{0, 2, 2}, 0.0, 1}, Case{{0, 0, 0}, 0.5, 2}, Case{{2}, 0.7, 0}}) {
        EXPECT_EQ(EventSO::PickOutcome(Weighted(c.weights), c.roll), c.outcome) << c.roll;
    }
}

TEST(RunEvents, ANodeAlwaysShowsTheEventOfItsPlace) {
    std::set<size_t> seen;
    // These are 31 places on both sides of 0. The index is unsigned, so a negative remainder would
    // wrap to a huge number and fail the bound.
    for (float x = -20; x < 20; x += 1.3f) {
        const size_t index = RoguelikeRandomEvent::EventIndexAt(x, 8);
        EXPECT_EQ(RoguelikeRandomEvent::EventIndexAt(x, 8), index);
        EXPECT_LT(index, 8u);
        seen.insert(index);
    }
    EXPECT_GT(seen.size(), 4u) << "nodes in different places meet different events";
}

TEST_F(RunEventEndings, WriteWhatTheyDidInOrderAndNeverDropHealthBelowAHundredth) {
    RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    run.currentHealth = 0.05f;
    Inventory::AddItem("isekai_coin", 100);
    // infoDesc is static and collects a line for each gift, so text left by an earlier outcome
    // would stand in front of this one's.
    EventSO::ResetShared();
    EventSO::ChoiceCallback outcome;
    outcome.callback.Subscribe(DataStorage::instance.Get(), [] {
        EventSO::GiveGold(-50);
        EventSO::AddHealth(-0.1f);
    });
    EventSO::RunOutcome(outcome);
    // The text names what was asked for, not what took effect: 0.05 - 0.1 would be below 0, health
    // stops at 0.01, and the line still says -10%.
    EXPECT_EQ(EventSO::infoDesc, "Got -50 Wanderer's Coin\nGot -10% Health!\n");
    EXPECT_FLOAT_EQ(run.currentHealth, 0.01f);
    EXPECT_EQ(Inventory::GetItemQty("isekai_coin"), 50);
    EXPECT_EQ(RoguelikeRandomEvent::EventText("no such story"), "RGL EC no such story");
    EXPECT_EQ(RoguelikeRandomEvent::EventText("honey cart push"), "Push the cart");
}

TEST_F(RunEventEndings, GiveABuffOfTheirTierOrItsNegativeAsAMalus) {
    const Ref<RoguelikeBuffSO> attack = RoguelikeBuffManager::FindBuffSO(StatusType::attack);
    ASSERT_TRUE(attack);
    // The reset belongs inside the loop, or the second round's text would hold the message twice.
    // Bonus and malus share the wording; the sign of the value tells them apart.
    for (const bool malus : {false, true}) {
        EventSO::ResetShared();
        EventSO::ChoiceCallback outcome{.isDebuff = malus, .buffTierRange = {2, 2}};
        outcome.callback.Subscribe(DataStorage::instance.Get(), [attack] { EventSO::GiveBuff(attack); });
        EventSO::RunOutcome(outcome);
        ASSERT_TRUE(EventSO::roguelikeBuffData);
        EXPECT_FLOAT_EQ(EventSO::roguelikeBuffData->statusValue.value, (malus ? -1 : 1) * attack->ValueAt(2));
        EXPECT_FLOAT_EQ(RoguelikeSaveData::Instance().roguelikeBuffDatas.back().statusValue.value,
                        EventSO::roguelikeBuffData->statusValue.value);
        EXPECT_EQ(EventSO::infoDesc, "Got new buff!\n");
    }
}
