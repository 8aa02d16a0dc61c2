/*
 * Checks that cards and hero talents are complete and agree across the sheets, the loaded objects
 * and the places that hand out items. The tests walk the shared instances that the hub has filled,
 * and look up the matching item, row or text for what they find. An ASSERT guards a pointer or
 * list that later lines use and ends the test there, while an EXPECT records the failure and lets
 * the walk go on to the next entry.
 */
#include <map>
#include <set>

#include "app/language/LanguageController.h"
#include "combat/skills/SkillStatus.h"
#include "data/hub/GlobalReferences.h"
#include "platform/core/Text.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "progression/cards/CardSet.h"
#include "progression/cards/CardStatus.h"
#include "progression/cards/CardStatusData.h"
#include "progression/cards/CardSystem.h"
#include "progression/cards/ExpCard.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/gacha/GachaData.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "progression/inventory/ItemData.h"
#include "progression/inventory/RewardEntry.h"
#include "progression/talents/TalentDetail.h"
#include "progression/talents/TalentTree.h"
#include "stages/run/StageData.h"
#include "support/Game.h"
#include "support/SheetChecks.h"

namespace {

using CardsContent = HubTest;

/// Every item id that a stage, a banner or the first pull can give.
std::set<std::string> IdsGivenInPlay() {
    std::set<std::string> ids;
    const auto add = [&](const std::string& entry) {
        // One entry can name several ids, and all of them count as given.
        for (const std::string& id : RewardEntry::Parse(entry).ids) ids.insert(id);
    };
    ForEachRow<StageData>([&](const StageData& stage) {
        // Plain drops are ids already and go in as they stand; the first and fixed drops are
        // reward entries and need parsing.
        ids.insert(stage.drops.begin(), stage.drops.end());
        for (const auto* list : {&stage.firstDrops, &stage.fixedDrops}) {
            for (const std::string& entry : *list) add(entry);
        }
    });
    ForEachRow<GachaData>([&](const GachaData& banner) {
        // Slashes part the groups and commas the entries within one, so "a,b/c" yields the entries
        // a, b and c.
        for (const std::string& group : Text::Split(banner.itemQtys, '/')) {
            for (const std::string& entry : Text::Split(group, ',')) add(entry);
        }
    });
    for (const auto& pull : GlobalReferences::Instance().firstGachaItems) {
        for (const ItemQty& prize : pull) ids.insert(prize.item->Id());
    }
    return ids;
}

testing::AssertionResult Worded(const SkillStatus& skill) {
    const std::string text = skill.GetDescription();
    // A brace left in the text means that a placeholder was not filled in, so such a text fails
    // just as an empty one does.
    if (!text.empty() && text.find('{') == std::string::npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << skill.id << " reads \"" << text << '"';
}

}  // namespace

TEST_F(CardsContent, FourSetsOfAHeadABodyAndATailEachWithItsPictureSkillsRowsAndASourceInPlay) {
    const std::set<std::string> given = IdsGivenInPlay();
    std::map<std::string, Rarity> authored;
    // The rarities as the item sheet gives them, kept apart from those of the loaded items so that
    // both can be compared with the card's own row.
    ForEachRow<ItemData>([&](const ItemData& row) { authored[row.id] = row.rarity; });
    std::map<const CardSet*, std::set<CardPosition>> sets;
    std::set<const Sprite*> pictures;
    for (const auto& [id, card] : CardSystem::Instance().allCardStatus) {
        ASSERT_TRUE(card->cardSet) << id;
        // insert gives false for a slot that is already there, so two heads in one set fail here.
        // The map entry for a set is made when its first card is met.
        EXPECT_TRUE(sets[card->cardSet.Get()].insert(card->position).second) << id << ": its set has that slot twice";
        ASSERT_TRUE(card->fullSprite) << id;
        EXPECT_TRUE(pictures.insert(card->fullSprite.Get()).second) << id << " shares its picture";
        EXPECT_TRUE(Worded(card->BaseSkill()));

        const Ref<Item> item = Inventory::AllItems().ValueOr(id);
        ASSERT_TRUE(item) << id << " has no item";
        EXPECT_EQ(item->itemCategory, ItemCategory::card) << id;
        const auto row = SHVAsset::Main().GetFromSheet<CardStatusData>(id);
        ASSERT_TRUE(row) << id << " has no row of " << CardStatusData::SHEET_NAME;
        // at throws when the item sheet has no row for this id, which also fails the test.
        EXPECT_EQ(authored.at(id), row->rarity) << id << ": \"Item Data\" and \"Beastmark Status\" give two rarities";
        EXPECT_EQ(item->itemData->rarity, row->rarity) << id << ": the sheet's rarity holds";
        EXPECT_TRUE(given.contains(id)) << id << " is given by no stage, banner or first pull";
    }
    EXPECT_GE(sets.size(), 4u);
    for (const auto& [set, positions] : sets) {
        EXPECT_EQ(positions.size(), 3u) << "a set of cards wants a head, a body and a tail";
        // The map's keys point to const sets; the cast gives back the plain reference through
        // which the bonuses are read.
        CardSet& bonus = *const_cast<CardSet*>(set);
        EXPECT_TRUE(Worded(bonus.Status2()));
        EXPECT_TRUE(Worded(bonus.Status3()));
        EXPECT_NE(bonus.Status2().GetDescription(), bonus.Status3().GetDescription()) << "three give more than two";
    }
    // The map knows only sets that some card belongs to, so a listed set without cards makes the
    // two counts differ.
    EXPECT_EQ(GlobalReferences::Instance().cardSets.size(), sets.size());
}

TEST_F(CardsContent, EveryRarityHasSpecsThatLeaveStageZeroAboveLevelOneAndAPoolToDrawFrom) {
    CardSystem& store = CardSystem::Instance();
    EXPECT_FALSE(store.allRandomStatus.empty());
    for (const auto& [id, status] : store.allRandomStatus) EXPECT_TRUE(Worded(*status));
    for (const CardRaritySpec& spec : store.cardRaritySpecs) {
        EXPECT_GE(spec.maxEvolve, 1);
        // Five levels are set against each evolve stage: with maxEvolve 4, a maxLevel of 20 fails
        // and 21 passes.
        EXPECT_GT(spec.maxLevel, 5 * spec.maxEvolve) << "stage 0 must have levels to gain";
        EXPECT_FALSE(spec.evolveStatPercents.empty());
    }
    CardInstance card;
    card.cardStatus = store.allCardStatus.begin()->second;
    EXPECT_GT(ExpCard::CalculateExp(card, 1, 0), 0) << "the formula \"expCard\" reads lv and evolve";
    // Only the last argument differs between the two calls, so a formula that ignored it would
    // give equal amounts and fail.
    EXPECT_GT(ExpCard::CalculateExp(card, 1, 1), ExpCard::CalculateExp(card, 1, 0));
}

TEST_F(CardsContent, EveryHeroHasATreeOfAtMost21LevelsOpenedByAFirstLevelTalentWithASkillAtEachLevel) {
    bool anyShared = false;
    for (const Ref<CharacterInfo>& hero : GlobalReferences::Instance().allCharacters) {
        ASSERT_TRUE(hero->talentTree) << hero->Name();
        const Ref<SceneObject> tree = Spawn(hero->talentTree);
        // A reference into the spawned tree's component, so the tree may be destroyed only after
        // the last use of nodes.
        const std::vector<Ref<TalentDetail>>& nodes = tree->GetComponent<TalentTree>()->talentDetails;
        ASSERT_FALSE(nodes.empty()) << hero->Name();
        EXPECT_EQ(nodes.front()->levelCharacterRequired, 1) << hero->Name() << ": a new hero can learn her first";
        EXPECT_TRUE(nodes.front()->talentRequirements.empty()) << hero->Name();
        int levels = 0;
        for (const Ref<TalentDetail>& node : nodes) {
            ASSERT_TRUE(node->Data()) << node->id;
            const TalentData& row = *node->Data();
            EXPECT_FALSE(LanguageController::GetText(row.id).empty()) << row.id << " has no name on its node";
            EXPECT_FALSE(LanguageController::GetText(TalentDetail::GetTalentEffect(row, 1)->Name()).empty())
                << row.id << " has no name over its description";
            // Adds up the levels of all nodes, not the nodes themselves: seven talents of three
            // levels make exactly 21 and still pass.
            levels += row.maxLevel;
            // Gathered over all heroes, since a single shared talent in any tree is enough.
            anyShared = anyShared || row.shared;
            // Talent levels count from 1 up to and including maxLevel, so a row with maxLevel 3
            // needs three skills.
            for (int level = 1; level <= row.maxLevel; ++level) {
                const Ref<SkillStatus> skill = TalentDetail::GetTalentEffect(row, level);
                ASSERT_TRUE(skill) << row.id << " has no skill at level " << level;
                EXPECT_TRUE(Worded(*skill));
            }
        }
        EXPECT_LE(levels, 21) << hero->Name() << ": past 21 levels the talents cost nothing";
        tree->DestroyNow();
    }
    EXPECT_TRUE(anyShared);
}
