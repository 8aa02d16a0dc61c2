#include "liveops/pass/BearPassWindow.h"

#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "liveops/pass/BattlePassData.h"
#include "liveops/quests/QuestSystem.h"
#include "progression/inventory/Inventory.h"

void BearPassWindow::CheckID() {
    const auto first = SHVAsset::Main().GetFromSheet<BattlePassData>(0);
    if (first && DataStorage::currentData->bearPassSave.currentId < first->bp_id) ResetBearPassSave(first->bp_id);
}

ExpireBase BearPassWindow::GetExpireBase() {
    const auto first = SHVAsset::Main().GetFromSheet<BattlePassData>(0);
    ExpireBase window = first ? first->expireBase : ExpireBase{.start = DateTime::Max()};
    window.useLocalTime = true;
    return window;
}

void BearPassWindow::ResetBearPassSave(int season) {
    // This week's quests cannot be claimed again, so their points carry over.
    int carried = 0;
    for (const auto& [id, quest] : QuestSystem::questsData) {
        if (quest->questType == QuestType::Weekly && quest->Claimed())
            carried += Inventory::ParseItemsReq(quest->rewards, true).ValueOr(pointItemId);
    }
    Inventory::AddItem(pointItemId, -Inventory::GetItemQty(pointItemId));
    Inventory::AddItem(pointItemId, carried);
    DataStorage::currentData->bearPassSave = {.currentId = season};
}
