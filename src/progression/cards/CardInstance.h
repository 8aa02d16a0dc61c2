#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"

class CardStatus;

/// One card that the player owns.
struct CardInstance {
    /// Unique in the save.
    std::string id;
    Ref<CardStatus> cardStatus;
    /// The ids of the skill statuses that it drew.
    std::vector<std::string> randomStatus;
    int level = 1;
    int evolve = 0;
    float exp = 0;
};
