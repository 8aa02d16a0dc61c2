/*
 * Resets the saved boss rush record in two ways: a new day refills the chances and frees the
 * heroes but leaves the boss's health, while a new series restores the health and leaves the
 * chances.
 */
#include "stages/progress/BossContinousSave.h"

#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "stages/progress/BossContinousSystem.h"

void BossContinousSave::Describe(Type<BossContinousSave>& type) {
    type.Field("usedCharacters", &BossContinousSave::usedCharacters);
    type.Field("bossHealth", &BossContinousSave::bossHealth);
    type.Field("clearRank", &BossContinousSave::clearRank);
    type.Field("currentRank", &BossContinousSave::currentRank);
    type.Field("chanceLeft", &BossContinousSave::chanceLeft);
}

BossContinousSave* BossContinousSave::instance() {
    // Points into the loaded save itself, so the pointer is good only as long as that save object
    // is.
    return DataStorage::currentData ? &DataStorage::currentData->bossContinousSave : nullptr;
}

void BossContinousSave::OnDayReset() {
    chanceLeft = BossContinousSystem::maxChance;
    usedCharacters.clear();
}

void BossContinousSave::ResetSeries() {
    bossHealth = 0;
    usedCharacters.clear();
}
