#pragma once

#include <string>

#include "platform/scene/Component.h"

/// The guild, where quartz earned by runs buys levels of upgrades that outlast every run.
class RoguelikeGuildUpgrade final : public Component {
public:
    static void Describe(Type<RoguelikeGuildUpgrade>& type);

    static inline const std::string startWeapon = "Start Weapon";
    static inline const std::string startLevel = "Start Level";
    static inline const std::string startGold = "Start Gold";
    static inline const std::string PERMANENT_GOLD = "cherry_quartz";

    /// The level bought of that upgrade; 0 when none was.
    static int Level(const std::string& upgradeName);
};
