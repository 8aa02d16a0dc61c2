#include "roguelike/guild/RoguelikeGuildUpgrade.h"

#include "roguelike/run/RoguelikeSaveData.h"

void RoguelikeGuildUpgrade::Describe(Type<RoguelikeGuildUpgrade>&) {}
REGISTER_TYPE(RoguelikeGuildUpgrade);

int RoguelikeGuildUpgrade::Level(const std::string& upgradeName) {
    return RoguelikeSaveData::Instance().roguelikeUpgrades.ValueOr(upgradeName);
}
