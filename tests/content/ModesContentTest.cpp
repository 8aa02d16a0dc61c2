/*
 * Checks the stage table for the modes with rules of their own: waves, gold stages and running
 * stages. Each test first sets up the sheets it reads, then goes through the rows and picks its
 * own by chapter or stage type. The counts it gathers on the way are compared with other tables or
 * with a minimum, so that missing rows fail as well as wrong ones.
 */
#include "data/tables/SHVAsset.h"
#include "platform/core/Lists.h"
#include "progression/inventory/Inventory.h"
#include "stages/enemies/EnemyData.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/run/SurvivalRewardData.h"
#include "story/ConversationData.h"
#include "support/Game.h"
#include "support/SheetChecks.h"

using ModesContent = BareGameTest;

// A wave stage chains into the next inside the stage scene, where it is tested again for play and may not stop for
// a conversation; the gold chapter has a row for each level of the treasure bear.
TEST_F(ModesContent, TheWaveAndGoldStagesChainWithoutRequirementsOrConversations) {
    // Must come before the first read, and a failure ends the test. This test needs both sets: the
    // large one for the conversations, the main one for the treasure bear.
    ASSERT_TRUE(AssetOf(SheetSet::main).Init(nullptr));
    ASSERT_TRUE(AssetOf(SheetSet::large).Init(nullptr));
    std::vector<std::string> conversations;
    for (const auto& row : SHVAsset::Large().GetSheet<ConversationData>("Conversation Data"))
        conversations.push_back(row->conversationId);
    OrderedMap<std::string, int> rows;
    ForEachRow<StageData>([&](const StageData& stage) {
        const std::string chapter = StageSpawner::GetChapter(stage.id);
        // Leaves the callback for this row only. LST marks the wave stages and GLD the gold
        // stages; rows of other chapters aren't counted.
        if (chapter != "LST" && chapter != "GLD") return;
        ++rows[chapter];
        SCOPED_TRACE(stage.id);
        EXPECT_EQ(stage.segmentPercents.size(), 1u);
        EXPECT_LE(stage.limit, 0);
        EXPECT_EQ(stage.stageReq, "");
        EXPECT_EQ(stage.presetDifficulty, "easy");
        // Conversations are tied to stages by name alone, so a row "Stage LST-3 Start" would be
        // enough to break the chain at that stage.
        EXPECT_FALSE(Lists::Contains(conversations, "Stage " + stage.id + " Start"));
        EXPECT_EQ(stage.stageType, chapter == "LST" ? StageType::survival : StageType::gold);
        EXPECT_TRUE(stage.firstDrops.empty()) << "today's rewards show in the first rewards' place";
    });
    const auto treasure = SHVAsset::Main().GetFromSheet<EnemyData>("treasure_bear");
    ASSERT_TRUE(treasure);
    // The bear has one extra value for each level, so the two tables must grow together.
    EXPECT_EQ(rows.ValueOr("GLD"), std::ssize(treasure->extraVars));
    EXPECT_EQ(treasure->dropCount, 1);
    EXPECT_EQ(treasure->goldMultiplier, 1);
    EXPECT_EQ(treasure->statusData, "");
    // The count alone would miss a gap. With three rows GLD-1, GLD-2 and GLD-4, the search for
    // GLD-3 fails.
    for (int level = 1; level <= rows.ValueOr("GLD"); ++level)
        EXPECT_TRUE(HasRow<StageData>("GLD-" + std::to_string(level)));
    for (int wave = 1; wave <= rows.ValueOr("LST"); ++wave) EXPECT_TRUE(HasRow<StageData>("LST-" + std::to_string(wave)));
}

TEST_F(ModesContent, EveryWaveFromTheFirstPaysPlainRewardsOfKnownItems) {
    ASSERT_TRUE(AssetOf(SheetSet::main).Init(nullptr));
    const auto waves = SHVAsset::Main().GetSheet<SurvivalRewardData>();
    ASSERT_FALSE(waves.empty());
    for (int i = 0; i < std::ssize(waves); ++i) {
        // Waves count from 0 and the rows stand in order, so a row's position is its wave number.
        // A gap, a repeat or a swapped pair fails here.
        EXPECT_EQ(waves[i]->wave, i);
        const std::vector<std::string>* reward = waves[i]->reward.Find("LST");
        // The reward is read through this pointer below, so a wave without an entry for LST has to
        // stop the test.
        ASSERT_TRUE(reward && !reward->empty()) << "wave " << i;
        // Plain entries, an item and a quantity: a wave pays the same every day.
        EXPECT_NO_THROW(Inventory::ParseItemsReqList(*reward)) << "wave " << i;
        for (const auto& [item, qty] : Inventory::ParseItemsReq(*reward, true))
            EXPECT_TRUE(Inventory::AllItems().Contains(item)) << item << " of wave " << i;
    }
}

// Multiplies the two figures as the title says: a segment of 200 with a first share of 0.5 gives
// 100, which is above the 60 required.
TEST_F(ModesContent, ARunningStageIsAsLongAsItsSegmentTimesItsFirstShare) {
    ASSERT_TRUE(AssetOf(SheetSet::main).Init(nullptr));
    int running = 0;
    ForEachRow<StageData>([&](const StageData& stage) {
        if (stage.stageType != StageType::running) return;
        ++running;
        SCOPED_TRACE(stage.id);
        EXPECT_GT(stage.segmentLength, 0);
        // Asserted because the product below reads the first share, which an empty list doesn't
        // have.
        ASSERT_EQ(stage.segmentPercents.size(), 1u);
        // Far enough to meet its bears, short enough to keep them in reach.
        EXPECT_GT(stage.segmentLength * stage.segmentPercents.front(), 60);
    });
    // Keeps the test from passing when no row has the running type.
    EXPECT_GE(running, 6) << "the sack race and the sprint";
}
