/*
 * Checks the figures drawn from all hero records of the save in use, and the costs of the next
 * level and bond, against their formula and table.
 */
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "support/Game.h"

using CharacterProgress = HubTest;

TEST_F(CharacterProgress, LevelsAndTalentsAreSummedUpAcrossTheRecords) {
    auto& heroes = DataStorage::currentData->charactersProgress;
    EXPECT_EQ(CharacterProgressSecure::HighestLevel(), 1);
    heroes.At("Zod").level = 3;
    heroes.At("Rado").level = 7;
    heroes.At("Vazad").level = 5;
    EXPECT_EQ(CharacterProgressSecure::HighestLevel(), 7);
    // Emptying the map shows that with no record at all the highest level is 0, not the 1 of a new
    // hero.
    const auto kept = std::exchange(heroes, {});
    EXPECT_EQ(CharacterProgressSecure::HighestLevel(), 0);
    heroes = kept;

    CharacterProgressSecure hero;
    EXPECT_EQ(hero.level, 1);
    EXPECT_EQ(hero.currentSkin, "default");
    EXPECT_EQ(hero.equippedWeapons, (std::array<std::string, 3>{}));
    hero.talentLevels = {{"a", 2}, {"b", 3}};
    EXPECT_EQ(hero.TotalTalentLevel(), 5);
}

TEST_F(CharacterProgress, NeedsComeFromTheFormulaAndTheBondTable) {
    // "expCharacter" is 20 + 20 * lv ^ 1.6, so level 4 leads on with lv = 5.
    EXPECT_EQ(CharacterProgressSecure::ExpNeeded(4), static_cast<int>(20 + 20 * std::pow(5.0, 1.6)));
    // CalculateExp puts its argument in as lv unchanged, while ExpNeeded above adds one first:
    // ExpNeeded(4) equals CalculateExp(5).
    EXPECT_EQ(CharacterProgressSecure::CalculateExp(1000), static_cast<int>(20 + 20 * std::pow(1000.0, 1.6)));
    EXPECT_FLOAT_EQ(CharacterProgressSecure::BondExpNeeded(1), 25);
    EXPECT_THROW(CharacterProgressSecure::BondExpNeeded(400), std::out_of_range);
}
