/*
 * Shows items through Inventory, the inventory window and the details window in a live scene, then
 * reads back the labels and active flags they end up with. Tests first put items into the save
 * through Inventory, then show them, and step the game where a window needs frames to catch up.
 * Objects are found by name under a common root, so the names in the templates are part of what is
 * tested. The spawned slots, lists and windows hang under a canvas of the fixture, while the
 * details window is one shared instance that successive calls refill.
 */
#include "app/language/LanguageController.h"
#include "data/hub/DataStorage.h"
#include "platform/core/EnumNames.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/InventoryWindow.h"
#include "progression/inventory/ItemDetails.h"
#include "progression/inventory/ItemSlotPref.h"
#include "support/Game.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class ItemSlots : public HubTest {
protected:
    Ref<ItemSlotPref> NewSlot() const { return Spawn(Inventory::instance->itemSlotPref, canvas); }

    // Keeps the order of the children, so comparing the result with ElementsAre checks the sorting
    // as well as the contents. Each child must carry an ItemSlotPref.
    static std::vector<std::string> NamesIn(const SceneObject& grid) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& slot : grid.Children())
            names.push_back(slot->GetComponent<ItemSlotPref>()->nameText->Text());
        return names;
    }

    /// The descendant of that name, active or not.
    static SceneObject& Named(const SceneObject& root, const std::string& name) {
        // Hidden objects are included because tests also look up parts that are switched off, such
        // as the Sell button or the Generic panel. A missing name throws with the root's path,
        // which tells more than a null dereference would.
        SceneObject* found = root.Search(Inactive::include, [&](SceneObject& each) { return each.Name() == name; });
        if (!found) throw std::runtime_error(root.Path() + " holds no " + name);
        return *found;
    }

    static SceneObject& Details(const std::string& name) { return Named(ItemDetails::instance->Self(), name); }
    static std::string Shown(const std::string& name) { return Details(name).GetComponent<Label>()->Text(); }

    // Member initialisers run after the base class is constructed, so the game of HubTest already
    // exists here. GoogleTest builds a new fixture for each test, hence a new canvas too.
    Ref<SceneObject> canvas = game.SpawnXml(R"(<Canvas name="Test Canvas" />)");
};

}  // namespace

TEST_F(ItemSlots, ComparingShowsWhatIsHeldAgainstWhatIsNeeded) {
    Inventory::AddItem("quivlet_t1", 2);
    const Ref<ItemSlotPref> slot = NewSlot();
    // With comparison on, the return value says whether enough is held. 2 held against 3 needed
    // gives false and a red 2; 2 against 2 gives true and a white one, so an equal amount
    // suffices.
    EXPECT_FALSE(Inventory::ShowItem("quivlet_t1", 3, *slot, true));
    EXPECT_EQ(slot->qty->Text(), "<color=#FF0000>2</color>/3");
    EXPECT_TRUE(Inventory::ShowItem("quivlet_t1", 2, *slot, true));
    EXPECT_EQ(slot->qty->Text(), "<color=#FFFFFF>2</color>/2");

    EXPECT_TRUE(slot->rarities[0]->IsActive());
    EXPECT_FALSE(slot->rarities[1]->IsActive());
    // The expected error is registered before the call that logs it. An unknown id shown in a
    // single slot is reported and returns false, whereas a list of ids holding one throws, as the
    // last line of this test checks.
    game.errors.Expect("Item not found in all items no_such_item");
    EXPECT_FALSE(Inventory::ShowItem("no_such_item", 1, *slot));

    const Ref<SceneObject> list = game.SpawnXml(R"(<Panel name="List" />)", canvas);
    // The 2 quivlets held against 3 make the whole list fall short, yet both entries still get
    // their slot: the result is gathered without stopping the fill.
    EXPECT_FALSE(Inventory::ShowItems(ItemCounts{{"quivlet_t1", 3}, {"gold", 100}}, *list, true, true));
    EXPECT_EQ(list->ChildCount(), 2);
    EXPECT_THROW(Inventory::ShowItems(std::vector<std::string>{"no_such_item"}, *list), std::exception);
}

TEST_F(ItemSlots, WhatIsHeldOnlyOnceKeepsTheBlankQuantity) {
    const Ref<ItemSlotPref> slot = NewSlot();
    // The hat leaves the quantity empty even though 5 are asked for and comparison is on. The
    // second call gets the same blank for a stackable item through its fifth argument.
    Inventory::ShowItem("agent_r_hat", 5, *slot, true);
    EXPECT_EQ(slot->qty->Text(), "");
    Inventory::ShowItem("quivlet_t1", 5, *slot, false, true);
    EXPECT_EQ(slot->qty->Text(), "");
}

TEST_F(ItemSlots, AGrantedDuplicateShowsWhatItBecameHiddenOverTheSlot) {
    const Ref<ItemSlotPref> slot = NewSlot();
    // The last argument grants the item while showing it. The machete turns into one quivlet_t1,
    // which is why the inventory holds 1 at the end without any AddItem call.
    Inventory::ShowItem("melee_t1", 1, *slot, false, false, true);
    // What the duplicate became is drawn by a second ItemSlotPref laid over the first. It starts
    // inactive, so the slot shows the original item until something reveals it.
    const Ref<SceneObject> overlay = slot->Self().Find("Compensate");
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->IsActive());
    EXPECT_EQ(overlay->GetComponent<ItemSlotPref>()->nameText->Text(), "Dull Quivlet");
    EXPECT_EQ(Inventory::GetItemQty("quivlet_t1"), 1);
}

TEST_F(ItemSlots, TheWindowListsACategoryByNameAndFollowsTheInventory) {
    const Ref<SceneObject> window = Spawn(Assets::Load<SceneObject>("templates/inventory/Inventory Window"), canvas);
    game.Step();
    const Ref<InventoryWindow> inventory = window->GetComponent<InventoryWindow>();
    SceneObject& grid = Named(*window, "Content");
    EXPECT_THAT(NamesIn(grid), ElementsAre("Lodge Pistol", "Trail Carbine", "Trail Machete"));
    // Fade covers the categories that are not selected, so the inactive one marks weapon as the
    // category the window opens on.
    EXPECT_FALSE(Named(*window, "weapon").At("Fade").IsActive());
    EXPECT_TRUE(Named(*window, "material").At("Fade").IsActive());

    // With the default skin as the sole unlocked one the category comes out empty, so that skin is
    // not listed. The grid is already cleared when SelectCategory returns, with no step in
    // between.
    DataStorage::currentData->unlockedSkins = {"default"};
    inventory->SelectCategory(ItemCategory::skin);
    EXPECT_EQ(grid.ChildCount(), 0);

    game.Tap("material");
    // These are added while the material category is already open, so the list has to notice the
    // change itself. They go in as t2 then t1 but come out sorted by name, next to the Stella the
    // player already had.
    Inventory::AddItem("quivlet_t2", 4);
    Inventory::AddItem("quivlet_t1", 1);
    game.Step(2);
    EXPECT_THAT(NamesIn(grid), ElementsAre("Dull Quivlet", "Green Quivlet", "Stella"));

    Inventory::ConsumeOrAddItems(ItemCounts{{"carrot_seed", 3}, {"carrot", 2}}, true);
    game.Tap("crop");
    game.Step();
    EXPECT_THAT(NamesIn(grid), ElementsAre("Carrot", "Carrot Seeds")) << "the seeds go with the crops";
}

TEST_F(ItemSlots, DetailsOfferUseAndSaleOnlyFromTheInventory) {
    Inventory::AddItem("quivlet_t3", 2);
    // The second argument says whether the details were opened from the inventory. With false the
    // Sell button stays hidden although 2 are held; with true it appears, while Use stays hidden
    // for this item.
    ItemDetails::ShowItemDetails("quivlet_t3", false);
    game.Step();
    EXPECT_FALSE(Details("Sell").IsActive());
    EXPECT_EQ(Shown("Name"), "Blue Quivlet");
    EXPECT_EQ(Shown("Limit"), "Have: 2/9999");

    ItemDetails::ShowItemDetails("quivlet_t3", true);
    EXPECT_TRUE(Details("Sell").IsActive());
    EXPECT_FALSE(Details("Use").IsActive());

    ItemDetails::ShowItemDetails("gold", true);
    EXPECT_EQ(Shown("Limit"), "");
    EXPECT_THAT(Shown("Description"), HasSubstr("Rarity: Common"));

    ItemDetails::ShowWeaponDetails("ar_t1", 7);
    EXPECT_THAT(Shown("Basic Stats"), HasSubstr("LEVEL\t7"));
    EXPECT_TRUE(Details("Weapon").IsActive());
    EXPECT_FALSE(Details("Generic").IsActive());
    // The level passed in is held in a static while the window fills, and is back at 0 afterwards.
    // Left at 7 it would carry over into the next weapon shown.
    EXPECT_EQ(ItemDetails::overrideWeaponLevel, 0);
    EXPECT_EQ(Shown("Extra Stats"), "No special effect");
    ItemDetails::ShowWeaponDetails("melee_t3", 0);
    EXPECT_THAT(Shown("Extra Stats"), HasSubstr("35% chance to freeze for 2.0 s")) << "the weapon's own stats";
    game.Run(0.5);
    game.ExpectTidyText();
    game.Screenshot("inventory/weapon details");
}

TEST_F(ItemSlots, GainedItemsPopUpOneAfterAnother) {
    const Ref<SceneObject> list = game.SpawnXml(R"(<Panel name="Drops"><Row gap="8" /></Panel>)", canvas);
    // ShowItems creates the three slots at once. ItemGetEffect then hides them all and brings them
    // back one by one, 0.5 seconds apart.
    Inventory::ShowItems(ItemCounts{{"gold", 50}, {"quivlet_t1", 2}, {"muffin", 1}}, *list);
    Inventory::ItemGetEffect(*list, 0.5f);
    const std::vector<Ref<SceneObject>> slots = list->Children();
    ASSERT_EQ(slots.size(), 3U);
    // Counts over the vector taken above, which keeps its handles even when the list loses a
    // child. That is why the final check, after a slot is destroyed, asks the list for its
    // children again.
    const auto shown = [&] { return std::ranges::count_if(slots, [](const auto& slot) { return slot->IsActive(); }); };
    EXPECT_EQ(shown(), 0);
    game.Step(2);
    EXPECT_EQ(shown(), 1);
    game.Run(0.5);
    EXPECT_EQ(shown(), 2);
    // The third slot goes before its turn comes. Running on past that moment checks that the
    // effect copes with a missing slot and leaves the other two visible.
    slots[2]->DestroyNow();
    game.Run(1);
    EXPECT_EQ(std::ranges::count_if(list->Children(), [](const auto& slot) { return slot->IsActive(); }), 2);
}

TEST_F(ItemSlots, TheWindowAndTheDetailsReadTidilyInEveryLanguage) {
    Inventory::ConsumeOrAddItems(ItemCounts{{"quivlet_t3", 2}, {"quivlet_crate", 1}, {"agent_r_hat", 1}}, true);
    for (const LanguageType language : {LanguageType::EN, LanguageType::ID, LanguageType::PT, LanguageType::ES,
                                        LanguageType::CN, LanguageType::JP, LanguageType::KR}) {
        LanguageController::SetLanguage(language);
        // The window is spawned after the language is set, so its labels are built in that
        // language. It is destroyed at the end of the round to keep the next one from lying over
        // it.
        const Ref<SceneObject> window =
            Spawn(Assets::Load<SceneObject>("templates/inventory/Inventory Window"), canvas);
        game.Step();
        window->GetComponent<InventoryWindow>()->SelectCategory(ItemCategory::consumable);
        ItemDetails::ShowItemDetails("quivlet_crate", true);
        game.Run(0.5);
        SCOPED_TRACE(EnumName(language));
        game.ExpectTidyText();
        game.Screenshot(fmt::format("inventory/details {}", EnumName(language)));
        // Closing the details uncovers the window behind, so its own text gets a second check.
        ItemDetails::instance->Self().SetActive(false);
        game.Step();
        game.ExpectTidyText();
        window->DestroyNow();
    }
}
