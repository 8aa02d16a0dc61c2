/*
 * Spends three kinds of pass at the shop's trade counter and checks what each purchase pays and
 * takes. The passes are put straight into the inventory, then bought with through the shop's own
 * buttons. A row on screen is found by its place in the saved shop records, so the trade tab must
 * be open before a row is asked for.
 */
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "liveops/shop/ShopData.h"
#include "liveops/shop/ShopSave.h"
#include "liveops/shop/ShopSystem.h"
#include "platform/scene/World.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

/// The row of the open tab that sells under this id of "Shop Data".
SceneObject& RowOf(const std::string& id) {
    // Relies on the tab listing its rows in the order of the saved records: if the id is the third
    // trade record, the third active child of the grid is its row.
    std::vector<std::string> shown;
    for (const ShopSave& record : DataStorage::currentData->saveShops) {
        const ShopData* row = ShopSystem::Row(record.id);
        // Records without shop data, or of another category, are skipped so that they do not shift
        // the count.
        if (row && row->category == ShopCategory::trade) shown.push_back(record.id);
    }
    const auto at = std::ranges::find(shown, id);
    EXPECT_NE(at, shown.end()) << id << " is not on the trade tab";
    std::vector<Ref<SceneObject>> rows;
    for (const Ref<SceneObject>& child :
         World::Find("Shop Window/Frame/Body/Columns/Grid/Viewport/Content")->Children()) {
        // Inactive children are not on show, and counting them would put the index off.
        if (child->IsActive()) rows.push_back(child);
    }
    return *rows.at(static_cast<size_t>(at - shown.begin()));
}

}  // namespace

TEST(PassesJourney, TheTradeCounterTakesTheDaysTheWeeksAndTheMonthsPasses) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        Journeys::CloseFirstSights(game);
        // As a gold run, the trail's wares and a week of big game pay them.
        Inventory::ConsumeOrAddItems(ItemCounts{{"sun_ticket", 1}, {"trail_ticket", 2}}, true, ItemSource::Stage);
        Inventory::ConsumeOrAddItems(ItemCounts{{"moon_ticket", 1}}, true, ItemSource::Quest);
        game.Tap("Bottom Bar/Shop");
        Journeys::AwaitScene(game, "Shop");
        game.Run(0.5);
        game.Tap("Tabs/trade");
        game.Run(0.5);
        game.ExpectTidyText();
        game.Screenshot("liveops/trade counter passes");

        // Read once the passes are in and before the first purchase, so the checks below measure
        // the purchases alone.
        const int gold = DataStorage::GetGold();
        const int quivlets = Inventory::GetItemQty("quivlet_t4");
        const int outfitTickets = Inventory::GetItemQty("skin_ticket");
        for (const char* row : {"p_sun_gold", "p_trail_quivlet", "p_moon_skin"}) {
            // The row is looked up again for each purchase, so the index fits the list as it
            // stands then.
            game.Tap(RowOf(row).At("Buy Button"));
            game.Run(0.5);
            // The window of earned items is closed when it shows, so that it does not cover the
            // next row's button.
            if (game.CanTap("Items Earned/OK")) game.Tap("Items Earned/OK");
            game.Run(0.5);
        }
        EXPECT_EQ(DataStorage::GetGold(), gold + 1500);
        EXPECT_EQ(Inventory::GetItemQty("quivlet_t4"), quivlets + 1);
        EXPECT_EQ(Inventory::GetItemQty("skin_ticket"), outfitTickets + 1);
        // Each purchase takes its whole price: one sun pass, both trail passes and one moon pass
        // leave nothing over.
        for (const char* pass : {"sun_ticket", "trail_ticket", "moon_ticket"})
            EXPECT_EQ(Inventory::GetItemQty(pass), 0) << pass;

        // The same row again, now with no sun pass left: the counter must refuse and name what is
        // lacking.
        game.Tap(RowOf("p_sun_gold").At("Buy Button"));
        game.AwaitText("Not enough Sun Pass");
        game.Run(1);
        game.Screenshot("liveops/trade counter without a pass");
    }));
}
