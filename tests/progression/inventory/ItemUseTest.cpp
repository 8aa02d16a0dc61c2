/*
 * Carries out the two actions that use up items, selling and opening a choice box, through their
 * windows, and checks both the live data and the stored save. Each test adds the items, opens the
 * window, pushes its counter past both limits, confirms, and then compares what was taken with
 * what was given. SaveStore is read back straight after the action to show that the result was
 * written without a separate save call.
 */
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/save/SaveStore.h"
#include "platform/ui/Label.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemDetails.h"
#include "progression/inventory/ItemOption.h"
#include "progression/inventory/ItemOptionWindow.h"
#include "progression/inventory/ItemSellWindow.h"
#include "support/Game.h"

namespace {

class ItemUses : public HubTest {
protected:
    template <class T>
    static Ref<T> Window() {
        // The search starts at the parent of the details window and includes inactive objects, so
        // a window is found whether or not it is open at that moment.
        return ItemDetails::instance->Self().Parent()->GetComponentInChildren<T>(Inactive::include);
    }
};

}  // namespace

TEST_F(ItemUses, SellingTakesTheUnitsAndPaysForEachWithinWhatIsHeld) {
    Inventory::AddItem("quivlet_t1", 5);
    const int gold = DataStorage::GetGold();
    ItemDetails::ShowItemDetails("quivlet_t1", true);
    game.Step();
    game.Tap("Item Details Window/Sell");
    game.Run(0.5);
    const Ref<ItemSellWindow> sell = Window<ItemSellWindow>();
    EXPECT_EQ(sell->Qty(), 1);
    // The counter stays between 1 and the amount held: 1 - 3 is lifted to 1, and 1 + 9 is cut to
    // 5. The last step down leaves 4 to sell.
    sell->AddQty(-3);
    EXPECT_EQ(sell->Qty(), 1);
    sell->AddQty(9);
    EXPECT_EQ(sell->Qty(), 5);
    sell->AddQty(-1);
    game.Run(0.5);
    game.ExpectTidyText();
    game.Screenshot("inventory/sell window");
    game.Tap("Confirm Sell");
    game.Run(1);
    EXPECT_EQ(Inventory::GetItemQty("quivlet_t1"), 1);
    // 4 units at 20 gold each add 80, and 5 - 4 leaves the single unit checked above.
    EXPECT_EQ(DataStorage::GetGold(), gold + 4 * 20);
    const auto stored = SaveStore::Read();
    ASSERT_TRUE(stored) << "the sale is written at once";
    EXPECT_EQ(stored->ownedItems.ValueOr("quivlet_t1"), 1);
    EXPECT_EQ(stored->gold, gold + 4 * 20);
}

TEST_F(ItemUses, AChoiceBoxSaysWhatItHoldsAndGivesTheChosenPrizeForEachBoxOpened) {
    const Ref<Item> crate = Inventory::GetItem("quivlet_crate");
    EXPECT_EQ(crate->itemData->Description(),
              "Choose <color=#FFA500>Green Quivlet x5</color> or <color=#FFA500>Blue Quivlet x2</color> or "
              "<color=#FFA500>Violet Quivlet x1</color>");
    Inventory::AddItem("quivlet_crate", 4);
    Inventory::UseItem(crate);
    game.Step();
    const Ref<ItemOptionWindow> box = Window<ItemOptionWindow>();
    EXPECT_EQ(box->OpenCount(), 1);
    // 1 + 9 is cut to the 4 crates held, and one step down leaves 3 to open.
    box->ChangeOpenCount(9);
    EXPECT_EQ(box->OpenCount(), 4);
    box->ChangeOpenCount(-1);
    game.Run(0.5);
    game.ExpectTidyText();
    game.Screenshot("inventory/choice window");
    game.Tap("Option Window/Choices/Item Reward(Clone)/Item Slot");
    game.Step();
    box->Open();
    game.Run(1);
    EXPECT_EQ(Inventory::GetItemQty("quivlet_crate"), 1);
    // 3 crates at 5 Green Quivlets each give 15, and 4 - 3 leaves one crate.
    EXPECT_EQ(Inventory::GetItemQty("quivlet_t2"), 15) << "the first prize is chosen unless another is";
    const auto stored = SaveStore::Read();
    ASSERT_TRUE(stored) << "the opening is written at once";
    EXPECT_EQ(stored->ownedItems.ValueOr("quivlet_crate"), 1);
    EXPECT_EQ(stored->ownedItems.ValueOr("quivlet_t2"), 15);

    // Unlike the sale counter, this one can go down to 0. Opening at 0 must then consume nothing,
    // so the last crate is still there.
    box->ChangeOpenCount(-5);
    EXPECT_EQ(box->OpenCount(), 0);
    box->Open();
    EXPECT_EQ(Inventory::GetItemQty("quivlet_crate"), 1);
}
