/*
 * Lets the player trade choice boxes for one kind of prize. An event from the channel leads to
 * Show, which rebuilds the cells, marks the first prize and sets the count to one box. Clicks then
 * go through Choose and the count actions, and Open spends the boxes. Choose relies on choicesUI
 * and choices having the same order and length, which Show sets up.
 */
#include "progression/inventory/ItemOptionWindow.h"

#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/EventChannels.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemReward.h"
#include "progression/inventory/ItemSlotPref.h"

void ItemOptionWindow::Describe(Type<ItemOptionWindow>& type) {
    type.Field("titleText", &ItemOptionWindow::titleText);
    type.Field("descText", &ItemOptionWindow::descText);
    type.Field("openCountText", &ItemOptionWindow::openCountText);
    type.Field("itemOptionEventChannelSO", &ItemOptionWindow::itemOptionEventChannelSO);
    type.Field("choiceUIPref", &ItemOptionWindow::choiceUIPref);
    type.Field("choicesUIParent", &ItemOptionWindow::choicesUIParent);
    type.Action("ChangeOpenCount", &ItemOptionWindow::ChangeOpenCount);
    type.Action("MaxOpenCount", &ItemOptionWindow::MaxOpenCount);
    type.Action("Open", &ItemOptionWindow::Open);
}
REGISTER_TYPE(ItemOptionWindow);

void ItemOptionWindow::OnCreate() {
    itemOptionEventChannelSO->onEventRaised.Subscribe(
        this, [this](Ref<Item> box, std::vector<ItemQty> prizes, std::string description) {
            Show(std::move(box), prizes, description);
        });
}

void ItemOptionWindow::Show(Ref<Item> box, const std::vector<ItemQty>& prizes, const std::string& description) {
    choices = prizes;
    costItem = std::move(box);
    titleText->SetText(LanguageController::Translate(costItem->itemData->itemName));

    // The template is active while it is copied and hidden again afterwards. It lives among the
    // cells, so the clearing loop must spare it.
    choiceUIPref->Self().SetActive(true);
    for (const Ref<SceneObject>& child : choicesUIParent->Children()) {
        if (child != &choiceUIPref->Self()) child->DestroyNow();
    }
    choicesUI.clear();
    for (const ItemQty& choice : choices) {
        const Ref<ItemReward> cell = Spawn(choiceUIPref, choicesUIParent);
        Inventory::ShowItem(choice, *cell->itemSlot);
        // Listeners that ShowItem may have left are dropped, so that a click only chooses. The
        // lambda copies the choice because the next Show replaces the list.
        cell->itemSlot->button->onClick.ClearAll();
        cell->itemSlot->button->onClick.Subscribe(this, [this, choice] { Choose(choice); });
        choicesUI.push_back(cell);
    }
    descText->SetText(description);
    choiceUIPref->Self().SetActive(false);
    if (!choices.empty()) Choose(choices.front());
    Self().Child(0).GetComponent<Transition>()->StartTransition();
    // Adding 0 clamps the count to the boxes held and writes the label.
    openCount = 1;
    ChangeOpenCount(0);
}

// Cells are matched by item and quantity, not by position, so two equal choices would both glow.
void ItemOptionWindow::Choose(const ItemQty& itemQty) {
    for (int i = 0; i < std::ssize(choicesUI); ++i) choicesUI[i]->glow->SetActive(choices[i] == itemQty);
    selectedChoice = itemQty;
}

// With 3 chosen and 5 held, +10 gives 5 and -10 gives 0.
void ItemOptionWindow::ChangeOpenCount(int val) {
    openCount = std::clamp(openCount + val, 0, MaxCount());
    openCountText->SetText(std::to_string(openCount));
}

void ItemOptionWindow::MaxOpenCount() {
    openCount = MaxCount();
    openCountText->SetText(std::to_string(openCount));
}

int ItemOptionWindow::MaxCount() const {
    return costItem ? Inventory::GetItemQty(*costItem) : 0;
}

// Opening 3 boxes of a prize of 5 takes 3 boxes and passes 15 to the pop-up. The stock is read
// again here, since it may have changed after the count was set.
void ItemOptionWindow::Open() {
    if (!costItem || !selectedChoice.item || MaxCount() < openCount) return;
    Inventory::AddItem(costItem->Id(), -openCount);
    PopUp::ShowGetItems({ItemQty(selectedChoice.item, openCount * selectedChoice.qty)});
    DataStorage::Save();
}
