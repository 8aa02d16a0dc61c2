/*
 * Lets the player choose a number of ranks and pay for them in muffins. Opening the window resets
 * the choice, and ChangeRankToBuy limits it and redraws texts, rewards and button from it.
 * PurchaseRank then trades muffins for pass points, from which the rank is derived.
 */
#include "liveops/pass/BearPassRankWindow.h"

#include <cmath>

#include "app/language/LanguageController.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "liveops/pass/BearPassWindow.h"
#include "platform/core/Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"

namespace {
constexpr int ranksOffered = 5;
}

void BearPassRankWindow::Describe(Type<BearPassRankWindow>& type) {
    type.Field("listRewardParent", &BearPassRankWindow::listRewardParent);
    type.Field("descText", &BearPassRankWindow::descText);
    type.Field("rankText", &BearPassRankWindow::rankText);
    type.Field("muffinReqText", &BearPassRankWindow::muffinReqText);
    type.Field("purchaseButton", &BearPassRankWindow::purchaseButton);
    type.Action("ChangeRankToBuy", &BearPassRankWindow::ChangeRankToBuy);
    type.Action("PurchaseRank", &BearPassRankWindow::PurchaseRank);
}
REGISTER_TYPE(BearPassRankWindow);

void BearPassRankWindow::OnCreate() {
    purchaseButton->onClick.Subscribe(this, [this] { PurchaseRank(); });
    // The text is kept before the first redraw, which overwrites the label and with it the "?"
    // that later redraws need.
    descTemplate = LanguageController::Translate(descText->Text());
}

void BearPassRankWindow::OnEnable() {
    rankToBuy = ranksOffered;
    // A change of zero still applies the limit and draws everything: with 3 ranks left, the
    // starting 5 becomes 3.
    ChangeRankToBuy(0);
}

void BearPassRankWindow::ChangeRankToBuy(int val) {
    const int rank = BearPassWindow::GetReachedRank();
    // Points past the table's last rank leave nothing to buy, never a negative count.
    rankToBuy = std::max(0, std::min(rankToBuy + val, BearPassWindow::RankCount() - rank));
    rankText->SetText(std::to_string(rankToBuy));
    descText->SetText(Text::Replace(descTemplate, "?", std::to_string(rank + rankToBuy)));
    muffinReqText->SetText(LanguageController::Format("Required {0}", "<sprite=0> " + std::to_string(Price())));
    std::vector<ItemQty> rewards = BearPassWindow::CalculateReward(0, rank, rank + rankToBuy);
    if (DataStorage::currentData->bearPassSave.bpType > 0)
        Inventory::ListItemQtyCombine(rewards, BearPassWindow::CalculateReward(1, rank, rank + rankToBuy));
    Inventory::ListItemQtySimplify(rewards);
    Inventory::ShowItems(rewards, *listRewardParent);
    purchaseButton->SetInteractable(CanPurchase());
}

int BearPassRankWindow::Price() const {
    // Without this the formula would count minus one full rank and give a negative price.
    if (rankToBuy == 0) return 0;
    // The share of the current rank still to earn. With half a rank missing, 3 ranks cost (0.5 +
    // 2) * 60 = 150 muffins.
    const float missing = static_cast<float>(BearPassWindow::pointNeededPerLevel - BearPassWindow::GetCurrentPoint()) /
                          BearPassWindow::pointNeededPerLevel;
    return static_cast<int>(std::nearbyint((missing + static_cast<float>(rankToBuy - 1)) * rankPrice));
}

bool BearPassRankWindow::CanPurchase() const {
    return rankToBuy > 0 && Inventory::GetItemQty("muffin") >= Price();
}

void BearPassRankWindow::PurchaseRank() {
    if (!CanPurchase()) return;
    // The target is fixed before the points change, since the reached rank is computed from them.
    const int target = BearPassWindow::GetReachedRank() + rankToBuy;
    Inventory::AddItem("muffin", -Price());
    // Tops the points up to exactly the target rank's threshold, so points already earned towards
    // the next rank count, as they do in the price.
    Inventory::AddItem(BearPassWindow::pointItemId, target * BearPassWindow::pointNeededPerLevel -
                                                        Inventory::GetItemQty(BearPassWindow::pointItemId));
    if (BearPassWindow::instance) BearPassWindow::instance->Refresh();
    GetComponent<Transition>()->OutTransition(false);
}
