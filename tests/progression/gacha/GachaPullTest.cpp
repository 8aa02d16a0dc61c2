/*
 * Checks how gacha prizes come out of a banner's row and a counted random stream. Draw spends one
 * value of a GeneratorGacha on each prize and picks a group by the row's weights, until the
 * guarantee count reaches the row's guarantee and the pity picks a featured prize or one of the
 * second rarest group. The stream's seed and two counts are the state that lasts between calls, so
 * tests check the counts beside the prizes. Made-up rows test the rules, while the game's own
 * sheet tests shown rates against drawn ones.
 */
#include <map>

#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/tables/SHVAsset.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "progression/gacha/GachaData.h"
#include "progression/gacha/GachaPull.h"
#include "progression/gacha/GeneratorGacha.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"

using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class GachaPullTest : public HubTest {
protected:
    /// A banner of three groups with no outfit among its prizes.
    static GachaData Banner(int guarantee, const std::string& buttonName = "Standard") {
        GachaData row;
        row.id = "test";
        // A slash parts the groups, a comma the entries of a group, and a semicolon an item from
        // its quantity. Groups run from the commonest to the rarest, in step with probabilities:
        // gold;100 lies in group 0 with weight 0.7, hg_t4;1 in group 2 with 0.05.
        row.itemQtys = "quivlet_t1;5,gold;100/quivlet_t2;3,stella;50/hg_t4;1,ar_t4;1";
        row.probabilities = {0.7f, 0.25f, 0.05f};
        row.featured = {"hg_t4", "ar_t4"};
        row.guarantee = guarantee;
        // The name Weapon changes the pity, which then gives featured prizes alone and leaves out
        // the second rarest group.
        row.buttonName = buttonName;
        return row;
    }

    // Matches the whole entry, quantity included, and answers -1 for one that is in no group.
    static int GroupOf(const GachaData& row, const std::string& entry) {
        const auto groups = row.Groups();
        for (size_t group = 0; group < groups.size(); ++group) {
            if (std::ranges::find(groups[group], entry) != groups[group].end()) return static_cast<int>(group);
        }
        return -1;
    }

    static bool IsFeatured(const GachaData& row, const std::string& entry) {
        return std::ranges::find(row.featured, Text::Split(entry, ';')[0]) != row.featured.end();
    }
};

}  // namespace

TEST_F(GachaPullTest, AStreamIsPinnedAndReplaysFromItsCountAfterARestart) {
    // Saves keep only a seed and a count, so these values must never change.
    GeneratorGacha stream(20270113);
    std::vector<double> drawn;
    for (int draw = 0; draw < 3; ++draw) drawn.push_back(stream.Next());
    EXPECT_THAT(drawn, ElementsAre(testing::DoubleNear(0.6046436979, 1e-9), testing::DoubleNear(0.9366816966, 1e-9),
                                   testing::DoubleNear(0.2125438173, 1e-9)));
    EXPECT_EQ(stream.count, 3u);
    EXPECT_EQ(stream.guaranteeCount, 3u);

    GeneratorGacha restarted(20270113);
    restarted.count = 2;
    EXPECT_DOUBLE_EQ(restarted.Next(), drawn[2]);
}

TEST_F(GachaPullTest, WhatEachValueDrawsIsPinned) {
    // A save replays its banners' streams, so a value must draw the same prize in every release.
    GeneratorGacha stream(20270113);
    // The fourth and the eighth are the pity's: a featured prize, then one of the second rarest group.
    EXPECT_THAT(GachaPull::Draw(Banner(4), GuaranteeType::Random, stream, 9),
                ElementsAre("gold;100", "quivlet_t2;3", "quivlet_t1;5", "hg_t4;1", "hg_t4;1", "gold;100",
                            "quivlet_t1;5", "quivlet_t2;3", "gold;100"));
    // The weapon that the fifth draw gave in the ordinary way doesn't reset the pity count. Draws
    // five to seven bring it to 3, the eighth reaches 4 and empties it, and the ninth leaves 1.
    // Had the fifth reset it, the ninth would have been the pity's and left 0.
    EXPECT_EQ(stream.guaranteeCount, 1u);
}

TEST_F(GachaPullTest, TheRatesThatABannerShowsAreTheRatesThatItDraws) {
    const GachaData& first = *SHVAsset::Main().GetFromSheet<GachaData>(0);
    EXPECT_EQ(first.id, "standard");
    EXPECT_EQ(first.expireBase.expire, DateTime()) << "the standard banner never closes";
    for (const auto& banner : SHVAsset::Main().GetSheet<GachaData>()) {
        // A copy, because the guarantee is set to 0 below to measure the weights without the pity,
        // and the sheet's row is shared.
        GachaData row = *banner;
        ASSERT_EQ(row.Groups().size(), row.probabilities.size()) << row.id << ": a weight for each group";
        if (row.guarantee > 0)
            EXPECT_GE(row.Groups().size(), 2u) << row.id << ": the pity draws from the second rarest";
        for (const std::string& id : row.featured) EXPECT_TRUE(Inventory::AllItems().Contains(id)) << id;
        row.guarantee = 0;
        GeneratorGacha stream(424242);
        constexpr int draws = 20000;
        std::map<int, int> hits;
        for (const std::string& entry : GachaPull::Draw(row, GuaranteeType::First, stream, draws))
            ++hits[GroupOf(row, entry)];

        // The shown text lists the groups from the rarest, each headed by its share.
        std::vector<double> shown;
        for (const std::string& line : Text::Split(row.PrintChances(), '\n')) {
            if (line.ends_with('%')) shown.push_back(*Numbers::ParseDouble(line.substr(0, line.size() - 1)));
        }
        ASSERT_EQ(shown.size(), row.probabilities.size()) << row.id;
        for (size_t group = 0; group < shown.size(); ++group) {
            // The text starts at the rarest group and the row at the commonest, so the index is
            // turned round: of three groups, group 0 reads shown[2].
            const double share = shown[shown.size() - 1 - group] / 100;
            const double measured = static_cast<double>(hits[static_cast<int>(group)]) / draws;
            // The spread to expect of a share over this many draws. For 5% it is the root of 0.05
            // * 0.95 / 20000, about 0.0015, so the measured share may lie about 0.0063 away. The
            // added 0.0001 covers the rounding of the shown text to two decimals.
            const double sigma = std::sqrt(share * (1 - share) / draws);
            EXPECT_NEAR(measured, share, 4 * sigma + 0.0001) << row.id << " group " << group;
        }
    }
}

TEST_F(GachaPullTest, TheDrawThatReachesTheGuaranteeIsThePitysAndStartsTheCountAgain) {
    const GachaData row = Banner(100, "Weapon");
    GeneratorGacha stream(7);
    const std::vector<std::string> first = GachaPull::Draw(row, GuaranteeType::FirstOnly, stream, 99);
    EXPECT_EQ(stream.guaranteeCount, 99u);
    EXPECT_TRUE(std::ranges::none_of(first, [](const std::string& entry) { return entry == "hg_t4;1;1"; }));

    // The hundredth draw brings the count to 100, so it is the pity's. FirstOnly takes the first
    // featured id and a weapon banner has no other outcome, so the prize is certain; it comes back
    // as the full entry with its quantity.
    EXPECT_THAT(GachaPull::Draw(row, GuaranteeType::FirstOnly, stream, 1), ElementsAre("hg_t4;1"));
    EXPECT_EQ(stream.guaranteeCount, 0u);
    EXPECT_EQ(stream.count, 100u);
}

TEST_F(GachaPullTest, OutsideAWeaponBannerHalfThePityDrawsGiveTheSecondRarestGroupInstead) {
    // A guarantee of 1 makes each draw a pity draw.
    const GachaData row = Banner(1);
    GeneratorGacha stream(99);
    int featured = 0;
    constexpr int draws = 4000;
    for (const std::string& entry : GachaPull::Draw(row, GuaranteeType::Random, stream, draws)) {
        if (IsFeatured(row, entry)) {
            ++featured;
        } else {
            EXPECT_EQ(GroupOf(row, entry), 1) << entry;
        }
    }
    // An even chance over 4000 draws gives 2000 with a standard deviation of about 32, so 150
    // allows more than four of them.
    EXPECT_NEAR(featured, draws / 2.0, 150);

    GeneratorGacha weapons(99);
    EXPECT_THAT(GachaPull::Draw(Banner(1, "Weapon"), GuaranteeType::Random, weapons, 200),
                Each(testing::AnyOf("hg_t4;1", "ar_t4;1")));
}

TEST_F(GachaPullTest, AnOutfitDrawnInTheOrdinaryWayEmptiesThePityCount) {
    GachaData row = Banner(1000);
    row.itemQtys = "rado_sailor;1/quivlet_t1;1";
    // All the weight lies on the first group, which has a single entry, so the five draws are
    // known: rado_sailor here, quivlet_t1 after the swap below. The guarantee of 1000 is out of
    // reach, so it isn't the pity that empties the count.
    row.probabilities = {1, 0};
    GeneratorGacha stream(3);
    GachaPull::Draw(row, GuaranteeType::First, stream, 5);
    EXPECT_EQ(stream.guaranteeCount, 0u);

    row.itemQtys = "quivlet_t1;1/rado_sailor;1";
    GachaPull::Draw(row, GuaranteeType::First, stream, 5);
    EXPECT_EQ(stream.guaranteeCount, 5u);
}

TEST_F(GachaPullTest, ThePityChoosesItsFeaturedPrizeByTheBannersRule) {
    const std::vector<std::string> featured{"vuvoru_gala", "rado_sailor", "zod_nightshift"};
    Random random(5);
    EXPECT_EQ(GachaPull::Featured(featured, GuaranteeType::First, random), "vuvoru_gala");
    Inventory::AddItem("vuvoru_gala");
    EXPECT_EQ(GachaPull::Featured(featured, GuaranteeType::First, random), "rado_sailor");
    EXPECT_EQ(GachaPull::Featured(featured, GuaranteeType::FirstOnly, random), "vuvoru_gala");
    Inventory::AddItem("zod_nightshift");
    for (int pick = 0; pick < 20; ++pick)
        EXPECT_EQ(GachaPull::Featured(featured, GuaranteeType::RandomNotOwned, random), "rado_sailor");

    Inventory::AddItem("rado_sailor");
    // With all of them held, First falls back to the head of the list and RandomNotOwned to the
    // whole list.
    EXPECT_EQ(GachaPull::Featured(featured, GuaranteeType::First, random), "vuvoru_gala") << "all held";
    std::set<std::string> any;
    for (int pick = 0; pick < 60; ++pick)
        any.insert(GachaPull::Featured(featured, GuaranteeType::RandomNotOwned, random));
    EXPECT_EQ(any.size(), 3u);
}

TEST_F(GachaPullTest, TwoPlayersWithOneNumberGetTheSamePrizesAndAPausedStreamGoesOn) {
    const GachaData& row = *SHVAsset::Main().GetFromSheet<GachaData>("standard");
    GeneratorGacha first(1234 + row.seed);
    GeneratorGacha second(1234 + row.seed);
    const auto ten = GachaPull::Draw(row, GuaranteeType::RandomNotOwned, first, 10);
    EXPECT_EQ(GachaPull::Draw(row, GuaranteeType::RandomNotOwned, second, 10), ten);

    const auto more = GachaPull::Draw(row, GuaranteeType::RandomNotOwned, first, 10);
    GeneratorGacha saved(1234 + row.seed);
    // By now second has drawn ten, so its counts are what a save would hold. Both are needed:
    // count finds the eleventh value, and guaranteeCount keeps the pity due at the same draw.
    saved.count = second.count;
    saved.guaranteeCount = second.guaranteeCount;
    EXPECT_EQ(GachaPull::Draw(row, GuaranteeType::RandomNotOwned, saved, 10), more);
    EXPECT_NE(more, ten);
}

TEST_F(GachaPullTest, TheRatesListTheRarestGroupFirstWithTwoDecimalsAtMost) {
    GachaData row = Banner(0);
    EXPECT_THAT(row.PrintChances(), StartsWith("5%\n<color=#6a0dad>Sun Lens 1x</color> \n<color=#0000ff>"));
    EXPECT_THAT(Text::Split(row.PrintChances(), '\n'), testing::Contains("25%"));
    EXPECT_THAT(Text::Split(row.PrintChances(), '\n'), testing::Contains("<color=#ffffff>Dull Quivlet 5x</color> "));
    EXPECT_EQ(row.probabilities, (std::vector<float>{0.7f, 0.25f, 0.05f})) << "left in its stored order";
    // Weights needn't add up to 1, as each is shown as its part of their sum, here 1 / 3.
    row.probabilities = {1, 1, 1};
    EXPECT_THAT(row.PrintChances(), StartsWith("33.33%\n"));
}

TEST_F(GachaPullTest, TheFirstPullTakesTheNthPrizeListForTheNthPrize) {
    const auto& lists = GlobalReferences::Instance().firstGachaItems;
    ASSERT_GE(lists.size(), 2u);
    const std::vector<std::string> prizes = GachaPull::FirstGacha(DataStorage::currentData->gachaID, lists);
    ASSERT_EQ(prizes.size(), 10u);
    for (size_t pull = 0; pull < prizes.size(); ++pull) {
        const std::vector<std::string> halves = Text::Split(prizes[pull], ';');
        // Prizes past the last list keep drawing from it: with two lists, prize 0 comes from list
        // 0 and prizes 1 to 9 from list 1.
        EXPECT_TRUE(std::ranges::any_of(lists[std::min(pull, lists.size() - 1)], [&](const ItemQty& each) {
            return each.item->Id() == halves[0] && std::to_string(each.qty) == halves[1];
        })) << pull << ": " << prizes[pull];
    }
    EXPECT_EQ(GachaPull::FirstGacha(DataStorage::currentData->gachaID, lists), prizes);
}
