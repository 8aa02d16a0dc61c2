/*
 * Shows the selected hero's talent tree and lets the player inspect and upgrade its nodes. Open
 * replaces the tree with a fresh copy and selects its first node; clicks go through DetailClick,
 * which ends in Refresh, where buttons, cost and texts are brought up to date. UpgradeClick checks
 * and pays the cost, raises the level and refreshes again. The shared state is currentTalentDetail
 * and showNextLevel, the number of levels by which the description looks ahead.
 */
#include "progression/talents/TalentWindow.h"

#include "app/language/LanguageController.h"

#include <fmt/format.h>

#include "data/save/CharacterProgressSecure.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "progression/talents/TalentDetail.h"
#include "progression/talents/TalentTree.h"

REGISTER_TYPE(TalentWindow);

void TalentWindow::Describe(Type<TalentWindow>& type) {
    type.Field("descText", &TalentWindow::descText);
    type.Field("levelRequiredText", &TalentWindow::levelRequiredText);
    type.Field("selectionUI", &TalentWindow::selectionUI);
    type.Field("nextLevelButton", &TalentWindow::nextLevelButton);
    type.Field("upgradeButton", &TalentWindow::upgradeButton);
    type.Field("costPanel", &TalentWindow::costPanel);
    type.Field("vfx", &TalentWindow::vfx);
    type.Field("noTalentWindow", &TalentWindow::noTalentWindow);
    type.Field("treeParent", &TalentWindow::treeParent);
    type.Field("primaryItemCost", &TalentWindow::primaryItemCost);
    type.Field("quantityRequired", &TalentWindow::quantityRequired);
    type.Action("NextLevelClick", &TalentWindow::NextLevelClick);
    type.Action("UpgradeClick", &TalentWindow::UpgradeClick);
    type.Action("Open", &TalentWindow::Open);
}

// The tree is rebuilt each time the window is enabled, so it follows a change of hero.
void TalentWindow::OnEnable() {
    Open();
}

int TalentWindow::TalentLevel() const {
    return CharacterSelect::SelectedCharacterProgress().TotalTalentLevel();
}

// The column is the hero's total talent level, not the level of the node, so every upgrade moves
// the price of all nodes. Row 0 is for primaryItemCost and row 1 for the hero's own material: with
// rows 10, 20, 30 and 1, 2, 3, a total of 1 costs 20 and 2. The list is empty when a row is
// missing or the total lies past the table.
std::vector<ItemQty> TalentWindow::Cost() const {
    const int total = TalentLevel();
    const size_t columns = quantityRequired.empty() ? 0 : quantityRequired[0].size();
    if (total < 0 || size_t(total) >= columns || quantityRequired.size() < 2 ||
        quantityRequired[1].size() <= size_t(total))
        return {};
    std::vector<ItemQty> cost;
    if (primaryItemCost) cost.emplace_back(primaryItemCost, quantityRequired[0][total]);
    const Ref<CharacterInfo> hero = CharacterSelect::SelectedCharacter();
    if (hero && hero->upgradeMaterial) cost.emplace_back(hero->upgradeMaterial, quantityRequired[1][total]);
    return cost;
}

void TalentWindow::Open() {
    if (!treeParent) treeParent = Self().ChildCount() > 0 ? Self().Children()[0] : Ref(&Self());
    // The frame was moved into the previous tree, so it must be taken out before that tree is
    // destroyed, or it would go with it.
    if (selectionUI) selectionUI->SetParent(Self());
    if (talentTree) talentTree->Self().Destroy();
    talentTree = nullptr;
    // Cleared along with the tree, as it points to a node of the old copy.
    currentTalentDetail = nullptr;
    const Ref<CharacterInfo> hero = CharacterSelect::SelectedCharacter();
    const bool hasTree = hero && hero->talentTree;
    if (noTalentWindow) noTalentWindow->SetActive(!hasTree);
    if (selectionUI) selectionUI->SetActive(hasTree);
    if (!hasTree) {
        if (descText) descText->SetText("");
        if (levelRequiredText) levelRequiredText->SetText("");
        if (costPanel) costPanel->SetActive(false);
        if (upgradeButton) upgradeButton->Self().SetActive(false);
        if (nextLevelButton) nextLevelButton->Self().SetActive(false);
        return;
    }
    const Ref<SceneObject> copy = Spawn(hero->talentTree, treeParent);
    copy->SetActive(true);
    talentTree = copy->GetComponent<TalentTree>();
    // The copy's OnCreate must have run by now, since it is what fills talentDetails.
    if (!talentTree || talentTree->talentDetails.empty()) return;
    if (selectionUI) {
        selectionUI->SetParent(talentTree->Self());
        selectionUI->SetLocalScale(Vec3(1.3f));
    }
    DetailClick(talentTree->talentDetails.front());
    for (const Ref<TalentDetail>& node : talentTree->talentDetails) {
        // The lambda holds its own reference to the node, so each button selects its own talent.
        if (node->button) node->button->onClick.Subscribe(this, [this, node] { DetailClick(node); });
    }
}

// A node selects it and drops the look ahead; null keeps both the node and showNextLevel and only
// redraws, which is how NextLevelClick uses it.
void TalentWindow::DetailClick(Ref<TalentDetail> clickedTalentDetail) {
    if (clickedTalentDetail) {
        currentTalentDetail = std::move(clickedTalentDetail);
        showNextLevel = 0;
    }
    if (!currentTalentDetail) return;
    if (selectionUI) {
        const Ref<RectTransform> frame = ExtendedBehaviour::GetRectTransform(*selectionUI);
        const Ref<RectTransform> target = ExtendedBehaviour::GetRectTransform(currentTalentDetail->Self());
        if (frame && target) ExtendedBehaviour::TweenTo(*frame, *target, 0.2f);
    }
    Refresh();
}

// Wraps back to the present level after the maximum: at level 3 of 5, clicks show 4, 5 and then 3
// again.
void TalentWindow::NextLevelClick() {
    if (!currentTalentDetail) return;
    ++showNextLevel;
    if (currentTalentDetail->Level() + showNextLevel > currentTalentDetail->MaxLevel()) showNextLevel = 0;
    DetailClick(nullptr);
}

// The upgrade button is hidden at the maximum or while the node is locked, but merely disabled
// when the cost is not held.
void TalentWindow::Refresh() {
    if (!currentTalentDetail) return;
    TalentDetail& node = *currentTalentDetail;
    const bool belowMax = !node.IsMaxLevel();
    if (nextLevelButton) nextLevelButton->Self().SetActive(belowMax);
    if (upgradeButton) upgradeButton->Self().SetActive(belowMax && node.IsUnlocked());
    const std::vector<ItemQty> cost = Cost();
    // Stays true without a cost panel, so the button is then enabled whatever is held;
    // UpgradeClick checks the stock itself.
    bool held = true;
    if (costPanel) {
        held = Inventory::ShowItems(cost, *costPanel, true, true);
        const size_t columns = quantityRequired.empty() ? 0 : quantityRequired[0].size();
        costPanel->SetActive(size_t(TalentLevel()) < columns);
    }
    if (upgradeButton) upgradeButton->SetInteractable(held);
    node.Refresh();
    if (descText) descText->SetText(node.GetDescription(showNextLevel));
    if (levelRequiredText) {
        const Ref<CharacterInfo> hero = CharacterSelect::SelectedCharacter();
        const int level = CharacterSelect::SelectedCharacterProgress().level;
        // Strictly below, to agree with IsUnlocked: level 10 of 10 is enough, while 7 of 10 shows
        // the 7 in red.
        const bool below = level < node.levelCharacterRequired;
        // Her level against the one that the talent asks, in red while it falls short.
        const std::string shown = below ? fmt::format("<color=#f0545a>{}</color>", level) : std::to_string(level);
        const std::string reached = fmt::format("{}/{}", shown, node.levelCharacterRequired);
        levelRequiredText->SetText(fmt::format("{} {}", hero ? LanguageController::Translate(hero->Name()) : "",
                                               LanguageController::Format("Lv {0}", reached)));
    }
}

// The conditions are tested again here, whatever state the button shows.
void TalentWindow::UpgradeClick() {
    if (!currentTalentDetail || currentTalentDetail->IsMaxLevel() || !currentTalentDetail->IsUnlocked()) return;
    // Taken before the level rises, because the new total would pick the next column.
    const std::vector<ItemQty> cost = Cost();
    // Every entry is checked before anything is consumed, so a shortfall in the second item does
    // not cost the first.
    for (const ItemQty& entry : cost) {
        if (entry.qty > 0 && Inventory::GetItemQty(*entry.item) < entry.qty) return;
    }
    Inventory::ConsumeOrAddItems(cost, false);
    CharacterSelect::SelectedCharacterProgress().talentLevels[currentTalentDetail->id] =
        currentTalentDetail->Level() + 1;
    // The look ahead was counted from the old level, so it starts over from the new one.
    showNextLevel = 0;
    Refresh();
    // A learned talent may open the nodes that require it.
    auto& nodes = talentTree->talentDetails;
    for (auto it = nodes.rbegin(); it != nodes.rend();) {
        if (!*it) {
            // Turns the reverse iterator into the forward one for the same element, erases it, and
            // goes on with the element before. In A, null, C the null goes and A is next; C is not
            // visited twice.
            it = decltype(it)(nodes.erase(std::next(it).base()));
            continue;
        }
        (*it)->Refresh();
        ++it;
    }
    if (vfx) {
        vfx->SetPosition(currentTalentDetail->Self().Position());
        // Switching it off first makes the activation take effect even if the last upgrade left it
        // active.
        vfx->SetActive(false);
        vfx->SetActive(true);
    }
}
