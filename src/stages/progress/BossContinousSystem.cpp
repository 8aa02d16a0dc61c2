/*
 * Names the boss rush's stages and edits its saved record: a day change refills the chances in
 * memory, and choosing a rank frees the heroes and saves at once.
 */
#include "stages/progress/BossContinousSystem.h"

#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "stages/progress/BossContinousSave.h"

void BossContinousSystem::Describe(Type<BossContinousSystem>& type) {
    type.Action("OnSelectRank", &BossContinousSystem::OnSelectRank);
}
REGISTER_TYPE(BossContinousSystem);

std::string BossContinousSystem::StageIdOfRank(int rank) {
    return "RPS-" + std::to_string(rank + 1);
}

void BossContinousSystem::OnStart() {
    OnlineTime::OnDayChange.Subscribe(this, [] {
        // The record is looked up at each day change, since no save may be loaded when the
        // subscription is made.
        if (BossContinousSave* record = BossContinousSave::instance()) record->chanceLeft = maxChance;
    });
}

void BossContinousSystem::OnSelectRank() {
    if (BossContinousSave* record = BossContinousSave::instance()) {
        record->usedCharacters.clear();
        DataStorage::Save();
    }
}
