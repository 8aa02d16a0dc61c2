/*
 * Checks the shop's stock and its window against the current save. ShopSystem::Refresh fills
 * save.saveShops with records, whose ids lead to the table's rows; the day and month events make
 * some of them start over. The window test then follows a purchase through its taps, from short
 * funds to the granted skin, and compares the visible rows with the records by index.
 */
#include <algorithm>

#include "app/language/LanguageController.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "data/time/OnlineTime.h"
#include "liveops/shop/ShopSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "support/Game.h"

namespace {

// Starts each test with stock drawn for one fixed server day. The save reference is initialised
// before the constructor's body runs, although it is declared last.
class Shop : public HubTest {
protected:
    Shop() {
        save.onlineTime = DateTime(2026, 3, 4, 9, 0, 0);
        // With no records left, Refresh has to draw the whole stock anew, so nothing from the
        // loaded save influences it.
        save.saveShops.clear();
        ShopSystem::Refresh();
    }

    /// The ids of the daily stock, in the save's order.
    std::vector<std::string> DailyIds() const {
        std::vector<std::string> ids;
        for (const ShopSave& record : save.saveShops) {
            if (ShopSystem::Row(record.id)->category == ShopCategory::daily) ids.push_back(record.id);
        }
        return ids;
    }

    // The pointers lead into the save itself, so a test sees a later purchase through them. Fetch
    // them again after a Refresh, which may replace the records.
    std::vector<ShopSave*> RecordsOf(ShopCategory category) {
        std::vector<ShopSave*> records;
        for (ShopSave& record : save.saveShops) {
            if (ShopSystem::Row(record.id)->category == category) records.push_back(&record);
        }
        return records;
    }

    /// The rows of the open tab, without the hidden template.
    static std::vector<Ref<SceneObject>> WindowRows(SceneObject& window) {
        std::vector<Ref<SceneObject>> rows;
        for (const Ref<SceneObject>& child : window.Find("Frame/Body/Columns/Grid/Viewport/Content")->Children()) {
            if (child->IsActive()) rows.push_back(child);
        }
        return rows;
    }

    SaveDataSecure& save = *DataStorage::currentData;
};

// A row with a positive probability takes part in the day's draw; the others are fixed stock.
bool IsDrawn(const std::string& id) {
    return ShopSystem::Row(id)->probability > 0;
}

}  // namespace

TEST_F(Shop, ADayDrawsTheSameStockForEverySaveAndAFixedRowAddedLaterTakesTheLastDrawnSlot) {
    const std::vector<std::string> day = DailyIds();
    ASSERT_EQ(day.size(), static_cast<size_t>(ShopSystem::dailyShopMax));
    // Three fixed rows are in the day's stock, and the draw fills the remaining places.
    EXPECT_EQ(std::ranges::count_if(day, [](const std::string& id) { return !IsDrawn(id); }), 3);

    save.saveShops.clear();
    ShopSystem::Refresh();
    EXPECT_EQ(DailyIds(), day) << "another save on the same server day";
    // The date decides the draw: the next day's stock must differ. Going back a day afterwards
    // restores the first stock, on which the rest of the test builds.
    save.saveShops.clear();
    save.onlineTime = save.onlineTime.AddDays(1);
    ShopSystem::Refresh();
    EXPECT_NE(DailyIds(), day) << "the next day";
    save.saveShops.clear();
    save.onlineTime = save.onlineTime.AddDays(-1);
    ShopSystem::Refresh();

    std::shared_ptr<ShopData> late;
    for (const auto& row : SHVAsset::Main().GetSheet<ShopData>()) {
        if (row->category == ShopCategory::daily && row->probability > 0 && std::ranges::find(day, row->id) == day.end()) {
            late = row;
            break;
        }
    }
    ASSERT_TRUE(late) << "a daily row that the day did not draw";
    std::vector<std::string> expected = day;
    // The reverse search finds the last drawn id. base() points one element past it, so prev steps
    // back onto it: for fixed, a, b it finds b, base() is the end, and prev is b again.
    expected.erase(std::prev(std::ranges::find_if(expected.rbegin(), expected.rend(), IsDrawn).base()));
    expected.push_back(late->id);
    // This turns the row into a fixed one. The records are kept this time, so Refresh has to make
    // room for it within the existing stock, and it gives up one drawn row.
    late->probability = -1;
    ShopSystem::Refresh();
    EXPECT_EQ(DailyIds(), expected);
    // The row belongs to the loaded table, so it is made a drawn one again for later refreshes.
    late->probability = 1;
}

TEST_F(Shop, TheDayRenewsTheDailyStockAndTheMonthTheLodgesWhileTradesRunOn) {
    // Each record is marked as bought once, so that a renewed one shows as 0 and an untouched one
    // as 1.
    for (ShopSave& record : save.saveShops) record.bought = 1;
    const auto boughts = [&](ShopCategory category) {
        std::vector<int> counts;
        for (const ShopSave* record : RecordsOf(category)) counts.push_back(record->bought);
        return counts;
    };
    // Each() also passes on an empty list, so the list must be shown to hold something.
    const auto all = [](int bought) {
        return testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(bought));
    };
    // The event is followed by Refresh, so the counts are read from a full daily stock again.
    OnlineTime::OnDayChange.Raise();
    ShopSystem::Refresh();
    EXPECT_THAT(boughts(ShopCategory::daily), all(0));
    EXPECT_EQ(RecordsOf(ShopCategory::daily).size(), static_cast<size_t>(ShopSystem::dailyShopMax));
    EXPECT_THAT(boughts(ShopCategory::lodge), all(1));
    EXPECT_THAT(boughts(ShopCategory::trade), all(1));
    OnlineTime::OnMonthChange.Raise();
    ShopSystem::Refresh();
    EXPECT_THAT(boughts(ShopCategory::lodge), all(0));
    EXPECT_THAT(boughts(ShopCategory::trade), all(1));
}

TEST_F(Shop, AfterARoguelikeRunTheEventTabOpensAnOwnedSkinIsSoldOutShortFundsBuyNothingAndABoughtSkinIsShown) {
    // Set before the window is spawned, because the window chooses its opening tab by the last
    // scene.
    DataStorage::lastScene = "Roguelike";
    const Ref<SceneObject> canvas = game.SpawnXml(R"(<Canvas name="Test Canvas" />)");
    const Ref<SceneObject> window = game.SpawnXml(R"(<Object template="templates/liveops/Shop Window" />)", canvas);
    game.Step(2);
    SceneObject& tabs = *window->Find("Frame/Body/Columns/Side/Tabs");
    // A tab's fade covers it while it is not chosen, so the inactive one marks the open tab.
    EXPECT_FALSE(tabs.At("eventShop/Fade").IsActive()) << "the event tab is the one chosen";
    EXPECT_TRUE(tabs.At("daily/Fade").IsActive());
    ASSERT_EQ(WindowRows(*window).size(), RecordsOf(ShopCategory::eventShop).size());

    const std::vector<ShopSave*> skins = RecordsOf(ShopCategory::skin);
    ASSERT_GE(skins.size(), 2u);
    const ShopData& owned = *ShopSystem::Row(skins[0]->id);
    // The skin is owned through the save alone. Its shop record still counts no purchase, so "Sold
    // Out" has to come from ownership.
    save.unlockedSkins.push_back(owned.itemId);
    game.Tap(tabs.At("skin"));
    std::vector<Ref<SceneObject>> rows = WindowRows(*window);
    ASSERT_EQ(rows.size(), skins.size());
    EXPECT_TRUE(rows[0]->At("Sold Out").IsActive()) << "an owned skin, whatever its limit";
    EXPECT_EQ(rows[0]->At("Remaining Text").GetComponent<Label>()->Text(), "");
    EXPECT_FALSE(rows[1]->At("Sold Out").IsActive());

    const ShopData& other = *ShopSystem::Row(skins[1]->id);
    // A price is written as item and amount around a semicolon: "x;30" means 30 of x.
    const std::string currency = other.price.substr(0, other.price.find(';'));
    // Takes away all that is held, so the first attempt must fail whatever the price.
    Inventory::AddItem(currency, -Inventory::GetItemQty(currency));
    game.Tap(rows[1]->At("Buy Button"));
    game.Step(2);
    EXPECT_TRUE(game.Sees(LanguageController::Format(
        "Not enough {0}", LanguageController::Translate(Inventory::GetItem(currency)->itemData->itemName))));
    EXPECT_EQ(skins[1]->bought, 0);
    EXPECT_FALSE(Inventory::IsItemOwned(other.itemId));
    game.Tap("Message/OK");
    game.Step(2);
    const int price = std::stoi(other.price.substr(other.price.find(';') + 1));
    // Exactly the price is added to an empty balance, so the 0 expected below shows that it was
    // charged once and in full.
    Inventory::AddItem(currency, price);
    // The row is looked up again, so the tap does not depend on the earlier one having outlived
    // the first attempt.
    game.Tap(WindowRows(*window)[1]->At("Buy Button"));
    game.AwaitText("Item Bought");
    EXPECT_EQ(Inventory::GetItemQty(currency), 0);
    EXPECT_EQ(skins[1]->bought, 1);
    EXPECT_TRUE(Inventory::IsItemOwned(other.itemId)) << "the window grants the skin";
    // The purchase leaves two displays open. The full-screen skin is closed first and the earned
    // items after it, before the test returns to the tabs.
    game.Run(1.5);
    game.Tap("Full Screen Skin/Close");
    game.Run(0.5);
    game.Tap("Items Earned/Body/OK");
    game.Run(0.5);

    game.Tap(tabs.At("lodge"));
    rows = WindowRows(*window);
    const std::vector<ShopSave*> lodge = RecordsOf(ShopCategory::lodge);
    // A limit of zero or less means unlimited. The record's position in the list is also the
    // position of its row in the window.
    const auto unlimited = std::ranges::find_if(lodge, [](const ShopSave* record) {
        return ShopSystem::Row(record->id)->limit <= 0;
    });
    ASSERT_NE(unlimited, lodge.end());
    const SceneObject& row = *rows.at(unlimited - lodge.begin());
    EXPECT_EQ(row.At("Remaining Text").GetComponent<Label>()->Text(), "") << "no limit, no count";
    EXPECT_FALSE(row.At("Sold Out").IsActive());
}
