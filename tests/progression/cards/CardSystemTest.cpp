/*
 * Tests the card store without any window: reading and writing card records, granting cards, the
 * level caps and stats of the evolve stages, the experience a card gives, and the bonuses of the
 * cards worn. Cards are made through Inventory::AddItem and found again in the store by the unique
 * id they took. Wearing one only writes its id into the selected hero's record, and LoadoutCard
 * works out the skills and sets from those ids on each call. The last test runs on a bare game
 * instead of the hub.
 */
#include "combat/skills/SkillStatus.h"
#include "combat/stats/StatusContainerData.h"
#include "data/hub/DataStorage.h"
#include "progression/cards/CardSet.h"
#include "progression/cards/CardStatus.h"
#include "progression/cards/CardSystem.h"
#include "progression/cards/ExpCard.h"
#include "progression/cards/LoadoutCard.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"

using testing::ElementsAre;

namespace {

class Cards : public HubTest {
protected:
    static CardSystem& Store() { return CardSystem::Instance(); }

    /// The card that the next grant of `id` makes.
    static std::shared_ptr<CardInstance> Gain(const std::string& id) {
        // The grant uses up the current unique id and moves the counter on, so the id is copied
        // before AddItem. Read afterwards, it would name the card that comes next.
        const std::string unique = DataStorage::currentData->uniqueItemId;
        Inventory::AddItem(id);
        return Store().ownedCards.At(unique);
    }

    static void Wear(const std::shared_ptr<CardInstance>& card) {
        // A card's position is its index in equippedCards, so wearing a second card of the same
        // position replaces the first. The at call throws for a position outside the array.
        CharacterSelect::SelectedCharacterProgress().equippedCards.at(static_cast<size_t>(card->cardStatus->position)) =
            card->id;
    }

    CardStatus& head = *Store().allCardStatus.At("bm_claw_head");
    CardStatus& legendary = *Store().allCardStatus.At("bm_paw_tail");
};

}  // namespace

TEST_F(Cards, RecordsOfTwoToFiveFieldsReadAndAreWrittenBackWhole) {
    const std::string skill = Store().allRandomStatus.begin()->first;
    auto& record = DataStorage::currentData->ownedCards;
    // The fields are card, random skills parted by semicolons, level, experience and evolve stage.
    // Fields left out at the end take their defaults: here level 1, experience 0 and stage 0.
    record["a"] = "bm_claw_head|" + skill + ";skill_adrenaline";
    record["b"] = "bm_claw_head|" + skill + "|x|12.5";
    record["c"] = "no_such_card|" + skill + "|3|0|0";
    record["d"] = "bm_claw_head";
    record["e"] = "bm_claw_head|skill_marksman|2|0|0";
    DataStorage::onAfterLoad.Raise();

    const CardInstance& two = *Store().ownedCards.At("a");
    EXPECT_EQ(two.level, 1);
    EXPECT_EQ(two.exp, 0);
    EXPECT_EQ(two.evolve, 0);
    EXPECT_THAT(two.randomStatus, ElementsAre(skill, "skill_adrenaline"));
    EXPECT_EQ(Store().ownedCards.At("b")->level, 0) << "an unreadable level reads as 0";
    EXPECT_FLOAT_EQ(Store().ownedCards.At("b")->exp, 12.5f);
    EXPECT_FALSE(Store().ownedCards.Contains("c"));
    EXPECT_TRUE(Store().ownedCards.At("e")->RandomStatuses().empty()) << "a skill that the pool does not hold";

    // Saving writes the cards back in the full five fields, so the short records a and b grow.
    // Records c and d come out unchanged, and e keeps the skill id that gave no status.
    DataStorage::Save();
    EXPECT_EQ(record.At("a"), "bm_claw_head|" + skill + ";skill_adrenaline|1|0|0");
    EXPECT_EQ(record.At("b"), "bm_claw_head|" + skill + "|0|12.5|0");
    EXPECT_EQ(record.At("c"), "no_such_card|" + skill + "|3|0|0") << "kept as it came";
    EXPECT_EQ(record.At("d"), "bm_claw_head");
    EXPECT_EQ(record.At("e"), "bm_claw_head|skill_marksman|2|0|0");
}

TEST_F(Cards, EachGrantedCardIsItsOwnWithTheNextUniqueIdAndOneRandomStatus) {
    DataStorage::currentData->uniqueItemId = "9";
    const auto first = Gain("bm_claw_head");
    // Ids count up in digits that go on from 9 to a and end at Z, after which a new place is
    // carried: Z is followed by 10.
    const auto second = Gain("bm_claw_head");
    EXPECT_EQ(first->id, "9");
    EXPECT_EQ(second->id, "a");
    ASSERT_EQ(first->randomStatus.size(), 1u);
    EXPECT_TRUE(Store().allRandomStatus.Contains(first->randomStatus[0]));
    DataStorage::currentData->uniqueItemId = "Z";
    EXPECT_EQ(Gain("bm_paw_head")->id, "Z");
    EXPECT_EQ(DataStorage::currentData->uniqueItemId, "10");

    game.errors.Expect("No card has the id");
    const size_t owned = Store().ownedCards.size();
    CardSystem::AddCard("no_such_card");
    EXPECT_EQ(Store().ownedCards.size(), owned);
}

TEST_F(Cards, RarityAndStatsComeFromBeastmarkStatusAfterTheItemsAreReadAgain) {
    EXPECT_EQ(Inventory::GetItem("bm_paw_tail")->itemData->rarity, Rarity::Legendary);
    // Both values are spoilt on purpose, so the checks below pass only if the sheet update writes
    // them again.
    Inventory::GetItem("bm_paw_tail")->itemData->rarity = Rarity::Common;
    legendary.baseStatus = {};
    DataStorage::onSheetUpdate.Raise();
    EXPECT_EQ(Inventory::GetItem("bm_paw_tail")->itemData->rarity, Rarity::Legendary);
    EXPECT_FLOAT_EQ(legendary.baseStatus[0], 90);
}

TEST_F(Cards, EachEvolveStageBelowTheLastCapsFiveLevelsLowerAndGrowsItsShare) {
    // This is a reference into the store's own table, which is why the old values are kept and put
    // back at the end.
    CardRaritySpec& spec = Store().cardRaritySpecs[static_cast<size_t>(Rarity::Common)];
    const CardRaritySpec kept = spec;
    spec.maxLevel = 30;
    spec.maxEvolve = 2;
    spec.evolveStatPercents = {0.2f, 0.3f};
    head.baseStatus = {10, 10, 10};
    // The cap is 30 less 5 for each stage still to come: 30 - 2 * 5 = 20, then 25, then 30.
    EXPECT_EQ(head.GetMaxLevel(0), 20);
    EXPECT_EQ(head.GetMaxLevel(1), 25);
    EXPECT_EQ(head.GetMaxLevel(2), 30);
    // With a base of 10, stage 0 ends at 10 * (0.2 + 0.3) = 5 and stage 1 adds the other half.
    EXPECT_FLOAT_EQ(head.GetBaseStatus(CardStatusType::hp, 20, 0), 5) << "0.2 and then 0.3 across stage 0";
    EXPECT_FLOAT_EQ(head.GetBaseStatus(CardStatusType::hp, 25, 1), 10) << "the rest across stage 1";
    EXPECT_FLOAT_EQ(head.GetBaseStatus(CardStatusType::hp, 30, 2), 10) << "nothing is left for stage 2";
    spec = kept;
}

TEST_F(Cards, ACardGivesItsRaritysShareAndEveryStepThatWentIntoIt) {
    const auto card = Gain("bm_claw_head");
    const float share = head.GetCardRaritySpec().expGiven;
    EXPECT_FLOAT_EQ(card->GetExpGiven(), share);

    card->evolve = 1;
    card->level = 2;
    card->exp = 3;
    float steps = 0;
    // The loop includes the cap level itself, because the step taken there is the one that evolves
    // the card. The step from level 1 to 2 in stage 1 and the 3 loose points come on top.
    for (int level = 1; level <= head.GetMaxLevel(0); ++level) steps += ExpCard::CalculateExp(*card, level, 0);
    steps += ExpCard::CalculateExp(*card, 1, 1);
    EXPECT_FLOAT_EQ(card->GetExpGiven(), share + 3 + steps);
    // 10 * 4^1.3 is about 60.6, which is cut to 60.
    EXPECT_EQ(ExpCard::CalculateExp(*card, 4, 0), static_cast<int>(10 * std::pow(4, 1.3)) + 0);
}

TEST_F(Cards, WornCardsGiveTheirSkillsAndASetsBonusesForTwoAndThree) {
    const auto claw = Gain("bm_claw_head");
    const auto mantle = Gain("bm_claw_body");
    const auto tassel = Gain("bm_claw_tail");
    Wear(claw);
    Ref<CardSet> set2;
    Ref<CardSet> set3;
    EXPECT_EQ(LoadoutCard::GetCardStatusData(set2, set3).skillStatuses.size(), 2u) << "its own and its random one";
    EXPECT_FALSE(set2);

    Wear(mantle);
    StatusContainerData two = LoadoutCard::GetCardStatusData(set2, set3);
    EXPECT_EQ(set2, head.cardSet);
    EXPECT_FALSE(set3);
    EXPECT_EQ(two.skillStatuses.back().Get(), &head.cardSet->Status2());

    Wear(tassel);
    StatusContainerData three = LoadoutCard::GetCardStatusData(set2, set3);
    // Three cards give two skills each, and the set adds its bonus for two and its bonus for
    // three: 8 in all.
    EXPECT_EQ(three.skillStatuses.size(), 3u * 2u + 2u);
    EXPECT_EQ(set3, head.cardSet);

    // These two take the body and tail positions from the claw cards. The call must also clear
    // set3, which still holds the claw set from the call before.
    Wear(Gain("bm_paw_body"));
    Wear(Gain("bm_paw_tail"));
    LoadoutCard::GetCardStatusData(set2, set3);
    EXPECT_FALSE(set3) << "two paw cards and one claw card make one bonus";
    EXPECT_EQ(set2, legendary.cardSet);
}

TEST_F(Cards, ACardThatWasFedAwayLeavesAnEmptySlotThatGivesNothing) {
    const auto claw = Gain("bm_claw_head");
    Wear(claw);
    // Removal touches only the store, so a reader of equippedCards has to expect ids that no
    // longer lead to a card.
    CardSystem::RemoveCard(claw->id);
    EXPECT_FALSE(LoadoutCard::GetEquippedCard(0));
    EXPECT_TRUE(LoadoutCard::GetCardStatusData().skillStatuses.empty());
    EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedCards[0], claw->id) << "the id stays behind";
}

TEST(CardExperience, WithoutTheDataHubAStepCostsMoreThanAnyCardHas) {
    Game game{Game::Bare()};
    EXPECT_EQ(ExpCard::CalculateExp(CardInstance(), 1), 99999999);
}
