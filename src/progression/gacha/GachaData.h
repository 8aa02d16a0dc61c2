#pragma once

#include <string>
#include <vector>

#include "data/time/ExpireBase.h"
#include "platform/core/types/Type.h"

/// A row of "Gacha Data": a banner, "standard" being the one that is always there.
struct GachaData {
    static void Describe(Type<GachaData>& type);

    /// The prize groups of `itemQtys`, each a list of exact entries as written.
    std::vector<std::vector<std::string>> Groups() const;
    /// The chances that the banner shows: each group from the rarest to the commonest, its share of the weights and
    /// its prizes coloured by rarity.
    std::string PrintChances() const;

    std::string id;
    /// Groups of prizes from the most common to the rarest, separated by "/"; in a group, exact entries separated by
    /// commas.
    std::string itemQtys;
    /// The weight of each group, by position.
    std::vector<float> probabilities;
    /// The prizes shown on the banner, and those that the pity chooses from.
    std::vector<std::string> featured;
    /// Added to the player's own number.
    int seed = 0;
    /// Pulls until a featured prize is sure; 0 or less for no pity.
    int guarantee = 0;
    /// The banner's tab; "Skin" and "Weapon" also change what it does.
    std::string buttonName;
    /// The item whose icon decorates the tab.
    std::string iconCost;
    /// The banner chosen when the screen opens.
    bool isFront = false;
    ExpireBase expireBase;
    /// The lowest version of the game that shows it; empty for any.
    std::string version;
};
