#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"

class CardStatus;
class SkillStatus;
enum class CardStatusType;

/// One card that the player owns.
struct CardInstance {
    /// The cap at its evolve stage.
    int MaxLevel() const;
    /// Its random statuses, less the ids that the store's pool no longer holds.
    std::vector<Ref<SkillStatus>> RandomStatuses() const;
    /// Experience that it gives when it is fed to another card: its rarity's share and all that went into it.
    float GetExpGiven() const;
    /// A stat at a level of its own evolve stage, right-aligned on a line of its own.
    std::string PrintStat(CardStatusType statType, int level) const;
    /// Its three stats, with their names on the left when asked; level 0 is its own.
    std::string PrintBasicStatus(bool withTitle, int level = 0) const;

    /// Unique in the save.
    std::string id;
    Ref<CardStatus> cardStatus;
    /// The ids of the skill statuses that it drew, in order.
    std::vector<std::string> randomStatus;
    int level = 1;
    int evolve = 0;
    float exp = 0;
};
