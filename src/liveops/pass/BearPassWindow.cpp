#include "liveops/pass/BearPassWindow.h"

#include "app/language/LanguageController.h"
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "liveops/pass/BattlePassData.h"
#include "liveops/quests/QuestSystem.h"
#include "liveops/shop/Store.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/inventory/Inventory.h"

void BearPassWindow::Describe(Type<BearPassWindow>& type) {
    type.Field("rankRewardPref", &BearPassWindow::rankRewardPref);
    type.Field("currentRankText", &BearPassWindow::currentRankText);
    type.Field("currentBearPointText", &BearPassWindow::currentBearPointText);
    type.Field("pointBar", &BearPassWindow::pointBar);
    type.Field("timeLeftText", &BearPassWindow::timeLeftText);
    type.Field("claimButton", &BearPassWindow::claimButton);
    type.Field("eliteButton", &BearPassWindow::eliteButton);
    type.Field("specialButton", &BearPassWindow::specialButton);
    type.Field("specialClaimed", &BearPassWindow::specialClaimed);
    type.Action("PurchaseElite", &BearPassWindow::PurchaseElite);
    type.Field("rankWindow", &BearPassWindow::rankWindow);
    type.Action("PurchaseSpecial", &BearPassWindow::PurchaseSpecial);
    type.Action("OpenRankWindow", &BearPassWindow::OpenRankWindow);
    type.Action("Refresh", &BearPassWindow::Refresh);
    type.Action("Claim", &BearPassWindow::Claim);
}
REGISTER_TYPE(BearPassWindow);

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

int BearPassWindow::GetCurrentRank() {
    return Inventory::GetItemQty(pointItemId) / pointNeededPerLevel;
}

int BearPassWindow::RankCount() {
    return static_cast<int>(SHVAsset::Main().GetSheet<BattlePassData>().size());
}

int BearPassWindow::GetReachedRank() {
    return std::min(GetCurrentRank(), RankCount());
}

int BearPassWindow::GetCurrentPoint() {
    return Inventory::GetItemQty(pointItemId) % pointNeededPerLevel;
}

std::vector<ItemQty> BearPassWindow::CalculateReward(int bpType, int from, int to) {
    std::vector<ItemQty> rewards;
    const auto rows = SHVAsset::Main().GetSheet<BattlePassData>();
    for (int i = std::max(from, 0); i < std::min(to, static_cast<int>(rows.size())); ++i) {
        const BattlePassData& row = *rows[i];
        if (bpType == 0) {
            rewards.emplace_back(row.reward, row.qty);
        } else if (bpType == 1 && !row.rewardElite.empty()) {
            Inventory::ListItemQtyCombine(rewards, Inventory::ParseItemsReqList(row.rewardElite));
        } else if (bpType == 1) {
            rewards.emplace_back(row.reward, row.qty * eliteRewardMultiplier);
        }
    }
    Inventory::ListItemQtySimplify(rewards);
    return rewards;
}

void BearPassWindow::OnStart() {
    instance = this;
    rankRewardPref->SetActive(false);
    const auto rows = SHVAsset::Main().GetSheet<BattlePassData>();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) AddRank(i);
    Refresh();
}

void BearPassWindow::OnEnable() {
    if (!ranks.empty()) Refresh();
}

void BearPassWindow::AddRank(int index) {
    const Ref<SceneObject> rank = Spawn(rankRewardPref, rankRewardPref->Parent());
    rank->SetActive(true);
    rank->At("Head/Rank").GetComponent<Label>()->SetText(LanguageController::Format("Rank {0}", index + 1));
    Inventory::ShowItems(CalculateReward(0, index, index + 1), rank->At("Free/Slots"));
    Inventory::ShowItems(CalculateReward(1, index, index + 1), rank->At("Elite/Slots"));
    ranks.push_back(rank);
}

void BearPassWindow::Refresh() {
    const ExpireBase season = GetExpireBase();
    if (!season.Check()) {
        PopUp::Message("No ongoing bear pass at the moment");
        Close();
    }
    CheckID();
    const BearPassSave& save = DataStorage::currentData->bearPassSave;
    const auto first = SHVAsset::Main().GetFromSheet<BattlePassData>(0);
    if (first && first->bp_id < save.currentId) {
        Close();
        PopUp::Message("Can't connect to server, reopen the game with active connection and try again");
    }
    const int rank = GetCurrentRank();
    // A season without an end has no time to count down.
    timeLeftText->Self().Parent()->SetActive(season.expire != DateTime::Min());
    timeLeftText->SetText(season.GetTimeLeftText());
    currentRankText->SetText(LanguageController::Format("Rank {0}", rank));
    currentBearPointText->SetText(fmt::format("BP {}/{}", GetCurrentPoint(), pointNeededPerLevel));
    pointBar->SetFillAmount(static_cast<float>(GetCurrentPoint()) / pointNeededPerLevel);
    for (int i = 0; i < std::ssize(ranks); ++i) {
        ranks[i]->At("Head/Reached").SetActive(i < rank);
        ranks[i]->At("Free/Free Claimed").SetActive(i < save.claim1);
        ranks[i]->At("Elite/Elite Lock").SetActive(save.bpType == 0);
        ranks[i]->At("Elite/Elite Claimed").SetActive(i < save.claim2);
    }
    const int reached = GetReachedRank();
    claimButton->SetActive(save.claim1 < reached || (save.bpType > 0 && save.claim2 < reached));
    if (eliteButton) eliteButton->SetActive(save.bpType == 0);
    if (specialButton) specialButton->SetActive(save.bpType < 2);
    if (specialClaimed) specialClaimed->SetActive(save.bpType == 2);
}

void BearPassWindow::Close() {
    if (const Ref<Transition> transition = GetComponent<Transition>(); transition && Self().IsActive())
        transition->OutTransition(false);
}

void BearPassWindow::BuyBP(int bpType) {
    const auto first = SHVAsset::Main().GetFromSheet<BattlePassData>(0);
    BearPassSave& save = DataStorage::currentData->bearPassSave;
    save.currentId = first ? first->bp_id : save.currentId;
    save.bpType = bpType;
    if (bpType == 2 && first) {
        std::vector<ItemQty> special{ItemQty(pointItemId, specialPassPoints)};
        if (!first->rewardSpecial.empty()) special.insert(special.begin(), ItemQty(first->rewardSpecial, 1));
        PopUp::ShowGetItems(special, "Items Earned!", false, true, {}, ItemSource::Other, true);
    }
    if (instance) instance->Refresh();
}

// A bought pass is stored at once: the store will not sell it twice.
void BearPassWindow::PurchaseElite() {
    Store::Buy(this, "bear_pass_elite", [] {
        UIFunctions::BuyBP(1);
        DataStorage::Save();
    });
}

void BearPassWindow::OpenRankWindow() {
    if (rankWindow) rankWindow->GetComponent<Transition>()->StartTransition();
}

void BearPassWindow::PurchaseSpecial() {
    Store::Buy(this, "bear_pass_special", [] {
        UIFunctions::BuyBP(2);
        DataStorage::Save();
    });
}

void BearPassWindow::Claim() {
    BearPassSave& save = DataStorage::currentData->bearPassSave;
    const int rank = GetReachedRank();
    std::vector<ItemQty> rewards = CalculateReward(0, save.claim1, rank);
    save.claim1 = rank;
    if (save.bpType > 0) {
        Inventory::ListItemQtyCombine(rewards, CalculateReward(1, save.claim2, rank));
        save.claim2 = rank;
    }
    Inventory::ListItemQtySimplify(rewards);
    PopUp::ShowGetItems(rewards, "Items Earned!", false, true, {}, ItemSource::Other, true);
    DataStorage::Save();
    Refresh();
}
