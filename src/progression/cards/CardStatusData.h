#pragma once

#include <string>

#include "platform/core/types/Type.h"
#include "progression/inventory/ItemKinds.h"

/// A row of "Beastmark Status": the basic stats of a card.
struct CardStatusData {
    static constexpr const char* SHEET_NAME = "Beastmark Status";
    static void Describe(Type<CardStatusData>& type);

    std::string id;
    float hp = 0;
    float attack = 0;
    float criticalRate = 0;
    Rarity rarity = Rarity::Common;
};
