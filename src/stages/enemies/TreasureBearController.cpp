/*
 * Turns one enemy's deaths into a climb through levels. SetUp trims the drops, reads each level's
 * health from the enemy data's `extraVars` and replaces the unit's death handlers with NextLevel.
 * Each fall then settles the coin, loads the next stage row, refreshes the enemies' stats and
 * gives the bear its new health. When the list of healths runs out, the real death runs and the
 * stage is won. The highest level beaten is kept per chapter in the save.
 */
#include "stages/enemies/TreasureBearController.h"

#include <algorithm>
#include <utility>

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "combat/units/Unit.h"
#include "combat/weapons/WeaponController.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Label.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"

namespace {

constexpr const char* coinName = "Coin";
constexpr float winDelay = 0.5f;

}  // namespace

void TreasureBearController::Describe(Type<TreasureBearController>& type) {
    type.Base<EnemyController>();
    type.Field("levelText", &TreasureBearController::levelText);
    type.Field("nextPhaseSFX", &TreasureBearController::nextPhaseSFX);
}
REGISTER_TYPE(TreasureBearController);

void TreasureBearController::SetUp() {
    EnemyController::SetUp();
    // Its own coin, the first, is the level's pay; the coin of the default drops would pay a level beaten already.
    bool own = true;
    std::erase_if(unit->dropChances, [&own](const DropChance& entry) {
        if (!entry.drop || entry.drop->Name() != coinName) return false;
        // The first coin found swaps `own` to false and stays; each later one finds it false and
        // is erased. The flag is captured by reference because the algorithm may copy the
        // predicate.
        return !std::exchange(own, false);
    });
    healths = enemyEntity->enemyData.extraVars;
    if (healths.empty())
        MyLog::LogError(fmt::format("Enemy Data {}: extraVars lists no level's health", enemyEntity->enemyData.id));
    NextLevel();
    defDie = [entity = enemyEntity] {
        if (entity) entity->Die();
    };
    // The handlers registered so far are dropped, so that a fall raises the level instead of
    // ending the bear; `defDie` keeps the way to the entity's own death.
    unit->die.ClearAll();
    unit->die.Subscribe(this, [this] { NextLevel(); });
}

void TreasureBearController::NextLevel() {
    const std::string chapter = StageSpawner::GetChapter();
    auto& passed = DataStorage::currentData->survivalWavePassed;
    if (!passed.Contains(chapter)) passed[chapter] = 0;
    const int beaten = passed[chapter];
    const auto coin = std::ranges::find_if(
        unit->dropChances, [](const DropChance& entry) { return entry.drop && entry.drop->Name() == coinName; });
    // `level` is still the level just beaten, 0 at the set-up, so this asks whether the coming one
    // was beaten before. With 3 in the save, the coin is withheld at levels 0, 1 and 2 and allowed
    // from 3 on.
    if (beaten - 1 >= level) {
        if (coin != unit->dropChances.end()) coin->chance = 0;
    } else {
        const StageData* row = StageSpawner::stageData.get();
        if (coin != unit->dropChances.end()) coin->chance = row && row->baseGold != 0 ? 1.f : 0.f;
        // Reached only when `beaten` is not above `level`, so the saved number never goes down.
        passed[chapter] = level;
    }
    enemyEntity->RefreshStats();

    ++level;
    // The first level plays on the row that is already loaded.
    if (level >= 2) {
        if (weaponController) weaponController->PlayOneShot(nextPhaseSFX);
        // Each level has a row of the chapter's own, "GLD-3" for the third; a chapter that has rows for fewer levels
        // plays the rest on its last. A bear that wandered into another chapter's rows would count its win there.
        if (StageSpawner::LoadStageData(chapter + "-" + std::to_string(level), false, false) && StageSpawner::instance)
            StageSpawner::instance->RefreshStage();
    }
    // With three healths, the third fall makes the level 4 and ends the fight.
    if (level > static_cast<int>(healths.size())) {
        if (defDie) defDie();
        if (DataStorage::instance) {
            // The wait runs on the data storage, so that it does not depend on the dying bear.
            ExtendedBehaviour::WaitSeconds(*DataStorage::instance, winDelay, [] {
                if (StageSpawner::instance) StageSpawner::instance->Win();
            });
        }
        return;
    }
    if (levelText) levelText->SetText(LanguageController::Format("Level {0}", level));
    // Loops over a copy, so a change to the live list during a refresh cannot upset the loop.
    for (const Ref<Unit>& enemy : std::vector(GameController::Units(Alliance::enemy))) {
        if (!enemy) continue;
        if (const Ref<EnemyEntity> entity = enemy->GetComponent<EnemyEntity>()) entity->RefreshStats();
    }
    // Levels count from 1 and the list from 0, so level 3 takes `healths[2]`. It is written after
    // the refreshes, so this value is the one that stands.
    unit->SetMaxHealth(healths[static_cast<size_t>(level - 1)], true);
}
