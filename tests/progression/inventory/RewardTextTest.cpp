/*
 * Pins down the reward text, where an entry is an id, a semicolon and a quantity, with &
 * separating alternative ids or the two ends of a range. ParseItemsReq either previews the entries
 * or rolls them for a grant, depending on its flag, and merges equal ids in both cases. The plain
 * list parsers keep entries apart and in order, and ParseAndShowItems turns the same text into
 * slots without granting anything.
 */
#include <climits>

#include "platform/ui/Label.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"

using testing::ElementsAre;
using RewardText = HubTest;

namespace {

// Reduces entries to id and quantity so that they compare by value and print readably on failure.
// Order and repeats are kept.
std::vector<std::pair<std::string, int>> Listed(const std::vector<ItemQty>& items) {
    std::vector<std::pair<std::string, int>> listed;
    for (const ItemQty& entry : items) listed.emplace_back(entry.item->Id(), entry.qty);
    return listed;
}

std::vector<std::pair<std::string, int>> Listed(const ItemCounts& counts) {
    return {counts.begin(), counts.end()};
}

using Listing = std::vector<std::pair<std::string, int>>;

}  // namespace

TEST_F(RewardText, ShownEntriesTakeTheMostAndTheFirstTwoChoices) {
    // A preview takes the upper end of a range and at most two alternatives, so the gold in the
    // third case is dropped. Equal ids add up: 500 + 10 gives 510. Twice 2000000000 would overflow
    // an int, so the sum stops at INT_MAX.
    const std::pair<std::vector<std::string>, Listing> cases[] = {
        {{"stella;2", "stella;3"}, {{"stella", 5}}},
        {{"muffin&stella;1&3"}, {{"muffin", 3}, {"stella", 3}}},
        {{"muffin&stella&gold;2"}, {{"muffin", 2}, {"stella", 2}}},
        {{"gold;500", "muffin&gold;-5&10"}, {{"gold", 510}, {"muffin", 10}}},
        {{"stella;2000000000", "stella;2000000000"}, {{"stella", INT_MAX}}},
        {{}, {}},
    };
    for (const auto& [texts, shown] : cases)
        EXPECT_EQ(Listed(Inventory::ParseItemsReq(texts, true)), shown) << Text::Join(texts, " ");
}

TEST_F(RewardText, GrantedEntriesDrawAChoiceAndAQuantity) {
    std::set<std::pair<std::string, int>> drawn;
    // Two ids times the quantities 1 to 3 make 6 possible pairs, and 200 rolls make missing one of
    // them practically impossible.
    for (int i = 0; i < 200; ++i) {
        const ItemCounts counts = Inventory::ParseItemsReq({"muffin&stella;1&3"}, false);
        ASSERT_EQ(counts.size(), 1u);
        drawn.insert(*counts.begin());
    }
    EXPECT_EQ(drawn.size(), 6u);
    // The set sorts by id and then by quantity, so its first pair is muffin with 1 and its last is
    // stella with 3. Both ends of the range can therefore be drawn.
    EXPECT_EQ(drawn.begin()->second, 1);
    EXPECT_EQ(drawn.rbegin()->second, 3);
    EXPECT_EQ(Listed(Inventory::ParseItemsReq({"gold;500", "gold;20"}, false)), (Listing{{"gold", 520}}));
    EXPECT_EQ(Listed(Inventory::ParseItemsReq({"gold;2000000000", "gold;2000000000"}, false)),
              (Listing{{"gold", INT_MAX}}));
}

TEST_F(RewardText, ListsInOneTextCountOneWhereTheyLackAQuantity) {
    // A missing quantity and an unreadable one both count as 1, a space before the number is
    // accepted, and the second gold stays an entry of its own.
    EXPECT_EQ(Listed(Inventory::StringToListItemQty("gold,stella;4,muffin;x,gold; 2")),
              (Listing{{"gold", 1}, {"stella", 4}, {"muffin", 1}, {"gold", 2}}));
    // This parser neither merges the two gold entries nor rejects a negative quantity.
    EXPECT_EQ(Listed(Inventory::ParseItemsReqList({"gold;500", "stella; -3", "gold;1"})),
              (Listing{{"gold", 500}, {"stella", -3}, {"gold", 1}}));
}

TEST_F(RewardText, MalformedEntriesAreRefused) {
    const std::vector<std::string> bad[] = {{"gold"}, {"gold;lots"}, {"gold;"}, {"gold;1&x"}};
    for (const auto& texts : bad) {
        EXPECT_THROW(Inventory::ParseItemsReq(texts, false), std::exception) << texts[0];
        EXPECT_THROW(Inventory::ParseItemsReq(texts, true), std::exception) << texts[0];
    }
    // A range must not run downwards when it is rolled. The list parser below is stricter still
    // and takes neither alternatives nor ranges.
    EXPECT_THROW(Inventory::ParseItemsReq({"gold;5&2"}, false), std::exception);
    EXPECT_THROW(Inventory::ParseItemsReqList({"gold&muffin;1"}), std::exception);
    EXPECT_THROW(Inventory::ParseItemsReqList({"gold;1&3"}), std::exception);
    EXPECT_THROW(Inventory::StringToListItemQty("gold,no_such_item"), std::exception);
}

TEST_F(RewardText, ShownRewardsGiveEachChoiceASlotWithItsRange) {
    const auto row =
        game.SpawnXml(R"(<Canvas><Row name="Rewards" gap="12" align="center" /></Canvas>)")->Find("Rewards");
    // The three alternatives get a slot each, beyond the two that a ParseItemsReq preview would
    // keep, and the gold adds a fourth.
    Inventory::ParseAndShowItems({"quivlet_t1&quivlet_t2&quivlet_t3;1&3", "gold;500"}, *row);
    game.Run(0.2);
    game.ExpectTidyText();
    game.Screenshot("progression/reward choices");
    ASSERT_EQ(row->ChildCount(), 4);
    for (const int slot : {0, 1, 2}) EXPECT_EQ(row->Child(slot).Find("Quantity")->GetComponent<Label>()->Text(), "1-3");
    EXPECT_EQ(row->Child(3).Find("Quantity")->GetComponent<Label>()->Text(), "500");
    EXPECT_EQ(Inventory::GetItemQty("quivlet_t1"), 0);

    // The first entry is valid and the second lacks its quantity. The row keeps its 4 slots, so a
    // bad text must fail before any slot is added or removed.
    EXPECT_THROW(Inventory::ParseAndShowItems({"gold;1", "stella"}, *row), std::exception);
    EXPECT_EQ(row->ChildCount(), 4);
}
