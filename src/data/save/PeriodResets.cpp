/*
 * Applies the passing of time to a save record in place. `TimeChange` picks its entries by the
 * limit or reset period that the stage and item tables give them, while `BeginDay` resets a fixed
 * set of daily fields whatever the tables say.
 */
#include "data/save/PeriodResets.h"

#include "data/hub/GlobalReferences.h"
#include "data/save/SaveDataSecure.h"
#include "progression/inventory/Inventory.h"
#include "stages/run/StageData.h"

void PeriodResets::TimeChange(SaveDataSecure& save, RecycleTime period) {
    save.stageSaves.EraseIf([&](const std::string& id, const StageSave&) {
        const auto stage = StageSave::GetStageData(id);
        return stage && stage->limitType == period;
    });
    save.limitedItemCount.EraseIf([&](const std::string& id, int) {
        const Ref<Item> item = Inventory::AllItems().ValueOr(id);
        return item && item->itemData->limitType == period;
    });
    for (auto& [id, count] : save.ownedItems) {
        const Ref<Item> item = Inventory::AllItems().ValueOr(id);
        // The entry stays in the map with a count of 0, and a count already at or below 0 is left
        // as it is.
        if (item && item->itemData->reset == period && count > 0) count = 0;
    }
}

void PeriodResets::BeginDay(SaveDataSecure& save) {
    save.survivalWavePassed.Clear();
    save.energyBlueprint = SaveDataSecure::maxEnergyBlueprint;
    save.energyTalent = SaveDataSecure::maxEnergyTalent;
    // This limit comes from the settings asset, unlike the two constants above.
    save.energyEvent = GlobalReferences::Instance().maxEnergyEvent;
    save.muffinDaily = false;
    for (auto& [name, progress] : save.charactersProgress) {
        progress.bondCount = 0;
        progress.patCount = 0;
    }
    save.annShown = false;
    save.bossContinousSave.OnDayReset();
}
