/*
 * Sells a chosen number of one item. An event on the sell channel leads to ShowItemSell, which
 * sets the item and starts at one unit; AddQty then keeps qty, its label and sellPrice in step.
 * Sell pays out the sellPrice that AddQty last worked out, so qty should change only through
 * AddQty.
 */
#include "progression/inventory/ItemSellWindow.h"

#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/EventChannels.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemSlotPref.h"

void ItemSellWindow::Describe(Type<ItemSellWindow>& type) {
    type.Field("itemSellChannel", &ItemSellWindow::itemSellChannel);
    type.Field("qtyText", &ItemSellWindow::qtyText);
    type.Field("itemSlotPref", &ItemSellWindow::itemSlotPref);
    type.Field("listReward", &ItemSellWindow::listReward);
    type.Field("sellButton", &ItemSellWindow::sellButton);
    type.Action("AddQty", &ItemSellWindow::AddQty);
    type.Action("Sell", &ItemSellWindow::Sell);
}
REGISTER_TYPE(ItemSellWindow);

void ItemSellWindow::OnStart() {
    itemSellChannel->onEventRaised.Subscribe(this, &ItemSellWindow::ShowItemSell);
}

void ItemSellWindow::ShowItemSell(Ref<Item> shown) {
    item = std::move(shown);
    Inventory::ShowItem(*item, *itemSlotPref);
    qty = 1;
    AddQty(0);
    Self().Child(0).GetComponent<Transition>()->StartTransition();
}

// Needs an item from ShowItemSell. With 4 held and qty 2, +10 gives 4 and -10 gives 1.
void ItemSellWindow::AddQty(int val) {
    const int held = Inventory::GetItemQty(*item);
    qty = qty + val <= 0 ? 1 : std::min(qty + val, held);
    qtyText->SetText(std::to_string(qty));
    // Read afresh for one unit each time, as scaling the old list would compound: 500 at qty 3 is
    // 1500.
    sellPrice = Inventory::StringToListItemQty(item->itemData->sellPrice);
    for (ItemQty& price : sellPrice) price.qty *= qty;
    Inventory::ShowItems(sellPrice, *listReward, true, false, false);
}

void ItemSellWindow::Sell() {
    if (!item || qty <= 0 || qty > Inventory::GetItemQty(*item)) return;
    Inventory::AddItem(item->Id(), -qty);
    PopUp::ShowGetItems(sellPrice);
    DataStorage::Save();
    Self().Child(0).GetComponent<Transition>()->OutTransition(false);
}
