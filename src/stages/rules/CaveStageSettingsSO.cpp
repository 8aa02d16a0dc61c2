/*
 * Records the highest cave floor won and pays a floor's first rewards. OnCompleted compares the
 * floor just won with the saved count, grants the rewards if the floor is new, then raises the
 * count.
 */
#include "stages/rules/CaveStageSettingsSO.h"

#include <algorithm>

#include "app/log/MyLog.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "progression/inventory/Inventory.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"

void CaveStageSettingsSO::Describe(Type<CaveStageSettingsSO>& type) {
    type.Base<StageSettingsSO>();
}
REGISTER_TYPE(CaveStageSettingsSO);

void CaveStageSettingsSO::OnCompleted() {
    const StageData* row = StageSpawner::stageData.get();
    if (!row || !DataStorage::currentData) return;
    int& floors = DataStorage::currentData->caveFloorsCompleted;
    const int floor = StageSpawner::GetStage(row);
    // With 4 floors saved, winning floor 5 pays and stores 5; winning floor 3 again pays nothing,
    // and the `max` below keeps the 5.
    if (floors < floor && !row->firstDrops.empty()) {
        try {
            Inventory::ConsumeOrAddItems(Inventory::ParseItemsReq(row->firstDrops, false), true, ItemSource::Other);
        } catch (const std::exception& error) {
            MyLog::LogError(fmt::format("The first rewards of floor {} could not be granted: {}", row->id, error.what()));
        }
    }
    floors = std::max(floors, floor);
}
