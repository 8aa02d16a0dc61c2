/*
 * Takes one save through the inventory window: it opens crates, sells materials and eats a dish,
 * and after each step compares the stored quantities with what the window shows. The helpers look
 * widgets up by path at each call, so they read the present state of the window, which has to be
 * open. The first launch notes its final gold, and the second launch checks that the spent first
 * drop, the gold and the food buff come back as they were left.
 */
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "hub/food/FoodBuff.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"
#include "stages/run/StageData.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

// The path must lead to an object with a label, because neither lookup is tested.
std::string Shown(const std::string& path) {
    return World::Find(path)->GetComponent<Label>()->Text();
}

SceneObject& InventoryBody() {
    return *World::Find("Inventory Window/Frame/Body");
}

// Find gives a reference that may be empty, and its truth is the answer. The grid shows the tab
// that was tapped last, so a false result means something only while the item's own tab is open.
bool InGrid(const std::string& id) {
    return bool(InventoryBody().At("Columns/Grid/Viewport/Content").Find("Item Slot " + id));
}

bool BuffShown() {
    return InventoryBody().At("Food Buff/Shown").IsActive();
}

// The short run between the taps lets the grid fill with the chosen tab's slots before one of them
// is tapped by its item id.
void OpenSlot(Game& game, const std::string& tab, const std::string& id) {
    game.Tap("Inventory Window/Frame/Body/Columns/Tabs/" + tab);
    game.Run(0.3);
    game.Tap("Inventory Window/Frame/Body/Columns/Grid/Viewport/Content/Item Slot " + id);
    game.Run(0.5);
}

// Waits for the OK to become interactable, not just for the heading, and leaves the popup closed
// so that the window beneath can be tapped again.
void TakeTheEarnedItems(Game& game) {
    game.AwaitText("Items Earned!", 3);
    game.RunUntil("the OK",
                  [] { return World::Find("Items Earned/Body/OK")->GetComponent<Button>()->IsInteractable(); });
    game.Tap("Items Earned/Body/OK");
    game.Run(0.6);
}

}  // namespace

TEST(ProgressionJourney, BoxesOpenedItemsSoldAndADishEatenShowAtOnceAndAFirstDropSpentStaysSpent) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        SaveDataSecure& save = *DataStorage::currentData;
        for (const char* stage : {"1-1", "1-2", "1-3", "1-4"}) save.stageResults[stage] = {60};
        const auto fourth = SHVAsset::Main().GetFromSheet<StageData>("1-4");
        // Marking 1-4 as cleared in the save hands out no items, so its first drops are parsed
        // from the stage's own data and added here. The second launch relies on this state: a
        // cleared stage whose drop was given once.
        Inventory::ConsumeOrAddItems(Inventory::ParseItemsReq(fourth->firstDrops, false), true, ItemSource::Other);
        ASSERT_EQ(Inventory::GetItemQty("quivlet_t2"), 3) << "the first clear of 1-4 gives three green quivlets";
        Inventory::AddItem("quivlet_crate", 3);
        Inventory::AddItem("quivlet_t1", 6);
        Inventory::AddItem("pumpkin_pie", 1);
        Inventory::AddItem("picnic_hamper", 1);
        save.firstGacha = true;
        DataStorage::Save();
        const int gold = save.gold;

        game.Tap("Bottom Bar/Inventory");
        game.Run(0.6);
        EXPECT_FALSE(BuffShown()) << "no dish in effect yet";
        OpenSlot(game, "consumable", "picnic_hamper");
        EXPECT_TRUE(game.Sees("Expire:")) << "the event's hamper says when it goes";
        game.ExpectTidyText();
        game.Screenshot("progression/inventory dated hamper");
        game.Tap("Item Details Window/Frame/Close");
        game.Run(0.5);
        OpenSlot(game, "consumable", "quivlet_crate");
        game.ExpectTidyText();
        game.Screenshot("progression/inventory crate details");
        game.Tap("Item Details Window/Use");
        game.Run(0.6);
        // Taken before the crates are opened, so the later check measures the gain alone: 3 crates
        // of 2 make 6.
        const int blue = Inventory::GetItemQty("quivlet_t3");
        // The template comes first, then the green, the blue and the violet prize.
        game.Tap(Ref(&World::Find("Option Window/Frame/Body/Choices")->Child(2).At("Item Slot")));
        game.Tap("Option Window/Count/More");
        game.Tap("Option Window/Count/More");
        game.Tap("Option Window/Count/More");
        EXPECT_EQ(Shown("Open Count"), "3") << "no more than the three held";
        game.Run(0.3);
        game.ExpectTidyText();
        game.Screenshot("progression/inventory three crates");
        game.Tap("Open Boxes");
        TakeTheEarnedItems(game);
        EXPECT_EQ(Inventory::GetItemQty("quivlet_crate"), 0);
        EXPECT_EQ(Inventory::GetItemQty("quivlet_t3"), blue + 3 * 2) << "the blue prize chosen: two a crate";
        // Still the three from the first drop: the green prize was on offer too, but was not
        // chosen.
        EXPECT_EQ(Inventory::GetItemQty("quivlet_t2"), 3);
        game.Tap("Option Window/Frame/Close");
        game.Run(0.5);
        EXPECT_FALSE(InGrid("quivlet_crate")) << "the grid follows";
        game.Screenshot("progression/inventory crates opened");

        OpenSlot(game, "material", "quivlet_t1");
        game.Tap("Item Details Window/Sell");
        game.Run(0.6);
        // The count starts at 1, so three taps on More make 4.
        for (int more = 0; more < 3; ++more) game.Tap("Sell Window/Count/More");
        EXPECT_EQ(Shown("Sell Count"), "4");
        game.Run(0.3);
        game.ExpectTidyText();
        game.Screenshot("progression/inventory sell four");
        game.Tap("Confirm Sell");
        TakeTheEarnedItems(game);
        EXPECT_EQ(Inventory::GetItemQty("quivlet_t1"), 2);
        // Each quivlet sold brings 20, so four bring 80. Nothing before this sale may change the
        // gold read at the start.
        EXPECT_EQ(save.gold, gold + 4 * 20);
        EXPECT_EQ(Shown("Currencies/Gold/Amount"), fmt::format("{}", save.gold)) << "the gold on show follows";
        EXPECT_EQ(InventoryBody()
                      .At("Columns/Grid/Viewport/Content/Item Slot quivlet_t1/Quantity")
                      .GetComponent<Label>()
                      ->Text(),
                  "2")
            << "the grid follows";

        OpenSlot(game, "food", "pumpkin_pie");
        game.Tap("Item Details Window/Use");
        // Checked with no run after the tap, unlike the quantity and the grid below.
        EXPECT_TRUE(BuffShown()) << "the buff shows at once";
        game.Run(0.3);
        EXPECT_EQ(Inventory::GetItemQty("pumpkin_pie"), 0);
        EXPECT_FALSE(InGrid("pumpkin_pie"));
        ASSERT_TRUE(FoodBuff::HaveBuff());
        // The clock starts at sixty minutes, and the short run above may or may not have crossed
        // the first second.
        EXPECT_THAT(Shown("Inventory Window/Frame/Body/Food Buff/Shown/Text"),
                    testing::AnyOf(testing::EndsWith("60:00"), testing::EndsWith("59:59")));
        game.ExpectTidyText();
        game.Screenshot("progression/inventory pie eaten");

        OpenSlot(game, "material", "quivlet_t2");
        game.Tap("Item Details Window/Sell");
        game.Run(0.6);
        // Five taps would lead from 1 to 6, but three are held, so the count has to stop at 3.
        for (int more = 0; more < 5; ++more) game.Tap("Sell Window/Count/More");
        EXPECT_EQ(Shown("Sell Count"), "3") << "no more than the three held";
        game.Tap("Confirm Sell");
        TakeTheEarnedItems(game);
        EXPECT_EQ(Inventory::GetItemQty("quivlet_t2"), 0) << "the first drop is spent";
        EXPECT_FALSE(InGrid("quivlet_t2"));
        game.ExpectTidyText();
        game.Screenshot("progression/inventory first drop spent");
        // Noted after the last sale, so it covers the gold of both.
        install.Note("gold", std::to_string(save.gold));
    }));

    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        EXPECT_EQ(Inventory::GetItemQty("quivlet_t2"), 0) << "the first drop is not given again";
        EXPECT_EQ(Inventory::GetItemQty("quivlet_crate"), 0);
        EXPECT_EQ(Inventory::GetItemQty("quivlet_t1"), 2);
        EXPECT_EQ(std::to_string(DataStorage::GetGold()), install.Noted("gold"));
        EXPECT_TRUE(FoodBuff::HaveBuff());
        game.Tap("Bottom Bar/Inventory");
        game.Run(0.6);
        // The material tab has to be open for the next check, as the slot would be missing from
        // another tab's grid in any case.
        game.Tap("Inventory Window/Frame/Body/Columns/Tabs/material");
        game.Run(1.2);
        EXPECT_FALSE(InGrid("quivlet_t2"));
        EXPECT_TRUE(BuffShown());
        game.Screenshot("progression/inventory after restart");
    }));
}
