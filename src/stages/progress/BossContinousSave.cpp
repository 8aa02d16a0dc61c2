#include "stages/progress/BossContinousSave.h"

void BossContinousSave::Describe(Type<BossContinousSave>& type) {
    type.Field("usedCharacters", &BossContinousSave::usedCharacters);
    type.Field("bossHealth", &BossContinousSave::bossHealth);
    type.Field("clearRank", &BossContinousSave::clearRank);
    type.Field("currentRank", &BossContinousSave::currentRank);
    type.Field("chanceLeft", &BossContinousSave::chanceLeft);
}
