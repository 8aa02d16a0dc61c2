/*
 * Plays battles that belong to a roguelike run and checks what passes between the run's data and
 * the stage. The run supplies the hero, weapon levels, starting health and map node; the stage
 * spawner picks the enemies from them. When the battle ends, health, experience and the node's
 * completion go back into the run, while the player's own character records must stay as they
 * were. The run's data has to be set before the stage is opened, because opening reads it.
 */
#include "combat/player/ExpGameplay.h"
#include "combat/player/PlayerController.h"
#include "combat/stats/StatusContainer.h"
#include "combat/units/Unit.h"
#include "data/save/SaveDataSecure.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "stages/StageFixture.h"
#include "stages/run/GameController.h"

namespace {

/// A run's battle: a stage of the roguelike's chapter, entered from a node of the run's map.
class RoguelikeBattle : public StageFixture {
protected:
    static constexpr const char* battleStage = "RGL-9";

    RoguelikeBattle() {
        AddStageRows({Json::Object({{"id", battleStage}})});
        // The save selects Zod while the run selects Rado, so a battle that took its hero from the
        // wrong place would show at once.
        DataStorage::currentData->selectedCharacter = "Zod";
        RoguelikeSaveData& run = Run();
        run.selectedCharacter = "Rado";
        run.characterProgress.level = 6;
        run.characterProgress.currentSkin = "rado_sailor";
        run.characterProgress.equippedWeapons = {"melee_t1", "hg_t1", ""};
        run.weaponsLevel = 7;
        // The nodes are numbered 0 to 13 and the last one is the map's boss, which the first test
        // relies on when it opens node 13. Each gets its own x, 3.7 apart.
        run.roguelikeNodeDatas.resize(14);
        run.roguelikeNodeDatas.back().nodeType = RoguelikeNodeType::Boss;
        for (int i = 0; i < 14; ++i) run.roguelikeNodeDatas[i].position = Vec3(3.7f * static_cast<float>(i) - 20, 5, 0);
        run.currentNodeId = 1;
    }

    static RoguelikeSaveData& Run() { return RoguelikeSaveData::Instance(); }

    static StageData BattleRow(std::vector<std::string> kinds) {
        StageData row = Row(7);
        // Must be the id that the constructor registered, since that is what ties the row to the
        // run.
        row.id = battleStage;
        row.enemyTypes = std::move(kinds);
        row.boss = "normal_boss";
        return row;
    }

    /// The kinds and the boss that the battle at that node brings.
    std::pair<std::vector<std::string>, std::string> Battle(int node, const StageData& row) {
        // The node is set first because the choice of enemies depends on it. The result is read
        // from the spawner rather than from the row passed in, so it shows what the battle really
        // uses.
        Run().currentNodeId = node;
        Open(row);
        return {StageSpawner::stageData->enemyTypes, StageSpawner::stageData->boss};
    }

    static Unit& Hero() { return *PlayerController::Instance()->unit; }
};

// More than the four kinds a battle brings, so that the spawner has to choose among them.
const std::vector<std::string> sixKinds = {"brown_bear",  "rifle_bear",   "hopper_bear",
                                           "robber_bear", "grenade_bear", "shield_bear"};

}  // namespace

TEST_F(RoguelikeBattle, ANodeAlwaysBringsItsOwnFourKindsAndOneOfThemAsItsBoss) {
    const auto first = Battle(3, BattleRow(sixKinds));
    EXPECT_EQ(first.first.size(), 4u);
    EXPECT_EQ(first.second, first.first.front()) << "a battle's boss is one of its own kinds";
    EXPECT_EQ(Battle(3, BattleRow(sixKinds)), first) << "the same node, the same bears";

    // Five nodes, 4 to 8, are compared with node 3. Two nodes may happen to draw the same kinds,
    // so three differences are enough.
    int differ = 0;
    for (int node = 4; node < 9; ++node) differ += Battle(node, BattleRow(sixKinds)) != first;
    EXPECT_GE(differ, 3) << "other nodes mostly bring others";

    // With fewer than four kinds in the row all of them are brought. Their order is left open.
    const auto three = Battle(5, BattleRow({"brown_bear", "rifle_bear", "hopper_bear"}));
    EXPECT_THAT(three.first, testing::UnorderedElementsAre("brown_bear", "rifle_bear", "hopper_bear"));
    EXPECT_EQ(Battle(13, BattleRow(sixKinds)).second, "normal_boss") << "the map's boss keeps the row's";
}

TEST_F(RoguelikeBattle, TheRunsHeroFightsAtTheRunsHealthWithItsGuildStatsAndWritesItsHealthBack) {
    // Health is kept in the run as a share of the maximum, so 0.4 means 40 percent whatever the
    // hero's maximum turns out to be.
    Run().currentHealth = 0.4f;
    Run().roguelikeUpgrades = {};
    Run().roguelikeUpgrades["Hp"] = 1;
    // The two start upgrades are set so that the stat check below can prove they add nothing in
    // battle: the Hp total must be exactly the 0.05 of one Hp level.
    Run().roguelikeUpgrades["Start Level"] = 3;
    Run().roguelikeUpgrades["Start Gold"] = 2;
    Open(BattleRow(sixKinds));
    game.Run(0.5);
    EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Rado");
    EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().currentSkin, "rado_sailor");
    // The run's single weapon level, 7, applies to all three slots, even the one left empty.
    EXPECT_EQ(PlayerController::Instance()->overrideWeaponLevels, (std::vector<int>{7, 7, 7}));
    StatusContainer& stats = *PlayerController::Instance()->statusContainer;
    EXPECT_FLOAT_EQ(stats.data.GetTotalValue(StatusType::hp), 0.05f) << "the guild's Hp at its base, no start bonus";
    EXPECT_NEAR(Hero().Health(), 0.4f * Hero().GetMaxHealth(), 0.01f);
    EXPECT_EQ(DataStorage::currentData->charactersProgress.At("Rado").level, 1) << "her own record is left alone";

    PlayerController::Instance()->expGameplay->ExpPlus(1000);
    // A quarter of the maximum, so that 0.25 must be written back. The win comes after the
    // experience and the health change, since it is what stores both.
    Hero().SetHealth(Hero().GetMaxHealth() / 4);
    StageSpawner::instance->Win();
    game.Run(1);
    EXPECT_GT(Run().characterProgress.level, 6) << "the run's hero keeps what the battle taught her";
    EXPECT_EQ(DataStorage::currentData->charactersProgress.At("Rado").level, 1);
    EXPECT_FLOAT_EQ(Run().currentHealth, 0.25f);
    EXPECT_TRUE(Run().roguelikeNodeDatas[1].completed);
    for (const Ref<Button>& retry : StageSpawner::instance->RetryButtons()) EXPECT_FALSE(retry) << "no retry";
}

TEST_F(RoguelikeBattle, AFallTakesTheRunsHealthAndItsRetry) {
    Open(BattleRow(sixKinds));
    GameController::instance->GameOver();
    game.Run(1);
    // A defeat also writes back to the run: the health goes to 0, and the node stays open because
    // it was not won.
    EXPECT_EQ(Run().currentHealth, 0);
    EXPECT_FALSE(Run().roguelikeNodeDatas[1].completed);
    for (const Ref<Button>& retry : StageSpawner::instance->RetryButtons()) EXPECT_FALSE(retry);
}

TEST_F(RoguelikeBattle, AWinFromNoNodeOfAMapKeepsItsHealthAndLeavesTheStageAsItIs) {
    // No node is current, so the win has none to complete. The health is still written back, here
    // as one half.
    Run().currentNodeId = -1;
    Open(BattleRow(sixKinds));
    game.Run(0.5);
    Hero().SetHealth(Hero().GetMaxHealth() / 2);
    StageSpawner::instance->Win();
    game.Run(1);
    EXPECT_FLOAT_EQ(Run().currentHealth, 0.5f);
    for (const RoguelikeNodeData& node : Run().roguelikeNodeDatas) EXPECT_FALSE(node.completed);
    EXPECT_TRUE(StageSpawner::instance->NextStageButton()) << "no node was finished, so the stage keeps its ends";
}
