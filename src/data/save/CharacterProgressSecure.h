#pragma once

#include <array>
#include <string>

#include "platform/core/OrderedMap.h"
#include "platform/core/types/Type.h"

/// One hero's level, equipment, bond and talents. An empty text is an empty slot.
struct CharacterProgressSecure {
    static void Describe(Type<CharacterProgressSecure>& type);

    static constexpr int weaponSlots = 3;
    static constexpr int bondLimitDay = 10;
    /// Head pats a day.
    static constexpr int maxPatCount = 3;

    /// The saved record of the selected hero; during a trial, that of the hero on trial, not the trial's own.
    static CharacterProgressSecure& Current();
    /// Among the save's records; 0 when there are none.
    static int HighestLevel();
    /// The experience that leads from `level` to the next.
    static int ExpNeeded(int level) { return CalculateExp(level + 1); }
    static int CalculateExp(int levelIndex);
    /// Throws for a level that "Bond Level Data" has no row for.
    static float BondExpNeeded(int bondLevel);

    int TotalTalentLevel() const;

    /// Within the current level.
    int exp = 0;
    int level = 1;
    /// In the save's records, written from `DataStorage::characterWeapons` before every save.
    std::array<std::string, weaponSlots> equippedWeapons;
    std::array<std::string, 3> equippedCards;
    std::string currentSkin = "default";
    std::array<std::string, 2> equippedAccesories;
    /// Within the current bond level.
    float bond = 0;
    int bondLevel = 0;
    /// Bond gains today.
    int bondCount = 0;
    /// Head pats today.
    int patCount = 0;
    OrderedMap<std::string, int> talentLevels;
    /// Drawn with the alternate art.
    bool spriteSwap = false;
};
