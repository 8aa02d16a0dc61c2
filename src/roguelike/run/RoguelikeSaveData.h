#pragma once

#include <string>
#include <vector>

#include "data/save/CharacterProgressSecure.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/types/Type.h"
#include "roguelike/buffs/RoguelikeBuffData.h"
#include "roguelike/map/RoguelikeNodeData.h"

/// The roguelike run under way, and what outlasts a run.
struct RoguelikeSaveData {
    static void Describe(Type<RoguelikeSaveData>& type);
    /// The save's record. One that is missing is made anew, and the coins of the lost run go with it.
    static RoguelikeSaveData& Instance();
    /// Ends the run under way: the character, her level, weapons and buffs and the map's number go. The guild's
    /// levels, the best progress and the claim of the last reward stay.
    static void GameOver();
    /// Whether a run is under way.
    bool HasCharacter() const { return !selectedCharacter.empty(); }

    CharacterProgressSecure characterProgress;
    /// Empty while no run is under way.
    std::string selectedCharacter;
    int weaponsLevel = 1;
    std::vector<RoguelikeNodeData> roguelikeNodeDatas;
    std::vector<RoguelikeBuffData> roguelikeBuffDatas;
    /// Guild upgrade levels, which outlast a run.
    OrderedMap<std::string, int> roguelikeUpgrades;
    int currentNodeId = -1;
    /// A weapon that waits for a free slot.
    std::string givenWeapon;
    /// A share of the maximum.
    float currentHealth = 1;
    int mapIndex = 1;
    /// The last won battle's reward was taken.
    bool claimed = false;
    /// The best progress of any run.
    int furthestNode = 0;
};
