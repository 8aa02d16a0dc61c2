/*
 * Plays the shop, the starter pack, the muffin shop, the monthly muffins and the free offer by
 * taps in a running game, then compares the save with what the windows show. The small helpers
 * read either the scene tree or the save's stock records, and the daily shop test pairs the two by
 * index, so row i on screen has to be daily record i. One Install lasts through all the launches
 * of a test: the save stays in it, values that a later launch needs go through Note and Noted as
 * strings, and its device clock is moved between launches to bring the next day.
 */
#include <algorithm>

#include <fmt/format.h>

#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "liveops/offers/MonthlyMuffinsSystem.h"
#include "liveops/shop/ShopSystem.h"
#include "platform/core/Lists.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "service/Service.h"
#include "stages/run/GameController.h"
#include "stages/run/StageSpawner.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

/// The shown rows of the open shop, in order; the hidden template stays first.
std::vector<Ref<SceneObject>> ShopRows() {
    std::vector<Ref<SceneObject>> rows;
    for (const Ref<SceneObject>& child :
         World::Find("Shop Window/Frame/Body/Columns/Grid/Viewport/Content")->Children()) {
        // Dropping inactive children removes the template, so index 0 of the result is the first
        // real row and lines up with index 0 of DailyRecords.
        if (child->IsActive()) rows.push_back(child);
    }
    return rows;
}

// Gives the label's whole text, so callers compare it with a full "Remaining: 3" and not with a
// bare number. The row must have both the child and its Label, since neither is checked.
std::string RemainingOf(const SceneObject& row) {
    return row.At("Remaining Text").GetComponent<Label>()->Text();
}

/// The drawn daily stock, as ids in the save's order.
std::string DailyDraw() {
    std::string ids;
    for (const ShopSave& record : DataStorage::currentData->saveShops) {
        // Row gives a pointer that can be null, so a record whose id has no row in the table is
        // passed over instead of being read.
        const ShopData* row = ShopSystem::Row(record.id);
        // The space after each id keeps neighbours apart: without it, "a" and "bc" would give the
        // same text as "ab" and "c".
        if (row && row->category == ShopCategory::daily) ids += record.id + " ";
    }
    return ids;
}

/// The stock records of the daily tab, in the order of its rows.
std::vector<const ShopSave*> DailyRecords() {
    // The pointers lead into the save's own list. They hold only while that list and the save stay
    // in place, which is why the callers ask for the records again after a purchase or a launch.
    std::vector<const ShopSave*> records;
    for (const ShopSave& record : DataStorage::currentData->saveShops) {
        const ShopData* row = ShopSystem::Row(record.id);
        if (row && row->category == ShopCategory::daily) records.push_back(&record);
    }
    return records;
}

// Reads the number behind the first semicolon, so "gold;500" gives 500. The currency is ignored,
// and the caller has to check it first. Text with no number in that place makes std::stoi throw.
int PriceOf(const ShopData& row) {
    return std::stoi(row.price.substr(row.price.find(';') + 1));
}

/// The first daily row that this much gold buys, or -1.
int AffordableRow(int gold) {
    // The index returned fits DailyRecords and, with the daily tab open, ShopRows too. The first
    // match wins, not the cheapest: with 800 gold and gold prices of 1000, 600 and 500, the answer
    // is 1.
    const std::vector<const ShopSave*> records = DailyRecords();
    for (int i = 0; i < std::ssize(records); ++i) {
        // Safe to dereference, because DailyRecords keeps only records whose row was found. In the
        // condition below, the prefix test comes first, so PriceOf runs on gold prices alone.
        const ShopData& row = *ShopSystem::Row(records[i]->id);
        if (row.price.starts_with("gold;") && PriceOf(row) <= gold && row.limit > 0) return i;
    }
    return -1;
}

// The shop is a scene of its own, reached from the main menu's bottom bar. The rows are read only
// after the scene has arrived and has run a little longer.
void OpenShop(Game& game) {
    game.Tap("Bottom Bar/Shop");
    Journeys::AwaitScene(game, "Shop");
    game.Run(0.5);
}

// Has to begin at the main menu and comes back to it with the stage's winnings in the save, which
// the purchases afterwards rely on.
void WinFirstStage(Game& game) {
    Journeys::StartFirstStage(game);
    Journeys::WinOnToTheMenu(game);
    game.Run(1);
}

/// The offer's button in the open offers list.
SceneObject& OfferButton(const std::string& id) {
    // The offer's id is the tail of the object's name, so "free_daily_tea" looks for "Offer Button
    // free_daily_tea". The window must be open with the right tab chosen, as a missing object is
    // not handled here.
    return *World::Find("Offers Window")->Find("Frame/Body/Page/List/Viewport/Content/Offer Button " + id);
}

// Looks the door up anew on each call, so no reference to it has to be kept while windows open and
// close.
SceneObject& StarterPackDoor() {
    return World::Find("Right Dock")->At("Starter Pack/Starter Pack Door");
}

// One window serves several rewards and only its title differs, such as "Items Earned!" or
// "Monthly Muffins Reward". Waiting for the title proves which reward came before OK dismisses it.
void TakeItems(Game& game, const std::string& title) {
    game.AwaitText(title);
    game.Run(0.8);
    game.Tap("Items Earned/OK");
    game.Run(0.5);
}

// Position counts from zero among the packs, while the strip's first child is passed over:
// MuffinPack(0) is child 1. The muffin shop must be open.
SceneObject& MuffinPack(int position) {
    const Ref<SceneObject> strip =
        World::Find("Muffin Shop Window")->Find("Frame/Body/Page/Muffin Packs/Viewport/Content");
    return *strip->Children().at(position + 1);
}

// Counts like MuffinPack, past the first child, but in the strip of gold offers.
SceneObject& GoldOffer(int position) {
    const Ref<SceneObject> strip =
        World::Find("Muffin Shop Window")->Find("Frame/Body/Page/Gold Offers/Viewport/Content");
    return *strip->Children().at(position + 1);
}

}  // namespace

// Three launches share the install. The first buys a row, the second runs on the same day and must
// find the same draw and count, and the third runs a day later and must find a new draw with all
// counts at zero.
TEST(LiveOpsJourney, ADailyRowBoughtAfterAWinKeepsItsCountThroughARestartAndTheNextServerDayDrawsAnew) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        WinFirstStage(game);
        ASSERT_TRUE(StageSpawner::IsStageCleared("1-1"));
        Journeys::CloseFirstSights(game);
        OpenShop(game);
        game.ExpectTidyText();
        game.Screenshot("liveops/shop daily");
        // These are the rows as listed before the purchase. The checks after it call ShopRows
        // again instead of reading through this list.
        const std::vector<Ref<SceneObject>> rows = ShopRows();
        ASSERT_EQ(rows.size(), static_cast<size_t>(ShopSystem::dailyShopMax));
        const int gold = DataStorage::currentData->gold;
        const int bought = AffordableRow(gold);
        ASSERT_GE(bought, 0) << "the win pays for a row of the day";
        const ShopData& sold = *ShopSystem::Row(DailyRecords()[bought]->id);
        // The row's limit equals the remaining count only while nothing of it has been bought, as
        // is the case on this fresh install.
        const int before = sold.limit;
        EXPECT_EQ(RemainingOf(*rows[bought]), fmt::format("Remaining: {}", before));
        game.Tap(rows[bought]->At("Buy Button"));
        game.Run(0.5);
        EXPECT_EQ(DataStorage::currentData->gold, gold - PriceOf(sold));
        EXPECT_EQ(DailyRecords()[bought]->bought, 1);
        // A limit of 1 is used up by this purchase, so the row must carry its sold out mark. With
        // a limit of 3 the label goes from "Remaining: 3" to "Remaining: 2" instead.
        if (before == 1) {
            EXPECT_TRUE(ShopRows()[bought]->At("Sold Out").IsActive());
        } else {
            EXPECT_EQ(RemainingOf(*ShopRows()[bought]), fmt::format("Remaining: {}", before - 1));
        }
        game.Screenshot("liveops/shop bought");
        // The position is enough to find the record again after the restart, provided the draw
        // keeps its order. That is why the draw is noted as well and compared first.
        install.Note("bought", std::to_string(bought));
        install.Note("draw", DailyDraw());
        game.Tap("Shop Window/Frame/Close");
        Journeys::AwaitScene(game, "Character Select");
    }));
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        OpenShop(game);
        EXPECT_EQ(DailyDraw(), install.Noted("draw"));
        EXPECT_EQ(DailyRecords()[std::stoi(install.Noted("bought"))]->bought, 1);
    }));
    // The clock moves while no game is running, so the next launch meets the new day as it starts.
    install.DeviceClock().Advance(TimeSpan::FromDays(1));
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        OpenShop(game);
        // The ids are compared as one ordered text, so this asks for a different sequence and not
        // for ids that are all new.
        EXPECT_NE(DailyDraw(), install.Noted("draw"));
        // Goes through every record in the save, whatever its category, and names the id of one
        // that kept a count.
        for (const ShopSave& record : DataStorage::currentData->saveShops) EXPECT_EQ(record.bought, 0) << record.id;
        EXPECT_EQ(ShopRows().size(), static_cast<size_t>(ShopSystem::dailyShopMax));
        game.Screenshot("liveops/shop next day");
    }));
}

// The first launch makes every purchase, the second repeats the day to show that nothing is paid
// again, and the third comes a day later for what is due daily. The amounts noted at the end of
// the first launch are the measure for the other two.
TEST(LiveOpsJourney, PacksGoldAFreeOfferTheStarterPackAndTheMonthlyMuffinsAreEachGrantedOnceThroughRestarts) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        // A reference and not a copy, so each later read of `save` sees what the latest purchase
        // has changed.
        SaveDataSecure& save = *DataStorage::currentData;
        EXPECT_FALSE(game.Sees("Starter Pack")) << "offered from the first win on";
        // This field is seen in three states: Min before the first win, the starting time while
        // the offer runs, and Max once the pack has been bought.
        EXPECT_EQ(save.firstOfferStart, DateTime::Min());

        WinFirstStage(game);
        // The first sight of the pack: its window opens by itself, and its week starts on the device's clock.
        game.AwaitText("For a New Adventurer");
        EXPECT_LT((DateTime::Now() - save.firstOfferStart).TotalSeconds(), 30);
        // No frames are run between reading the door and looking for the same text in the window,
        // so the countdown cannot differ because one was read later.
        const std::string left = StarterPackDoor().At("Words/Time Left").GetComponent<Label>()->Text();
        // A week that began a few seconds ago has just under seven days left: five seconds in, it
        // reads 6D 23:59:55. The seconds are left out of the comparison because they run on.
        EXPECT_TRUE(left.starts_with("6D 23:59:")) << left;
        EXPECT_TRUE(game.Sees("Time Left " + left));
        game.ExpectTidyText();
        game.Screenshot("liveops/starter pack");
        game.Tap("Starter Pack Window/Frame/Close");
        game.Run(0.5);
        game.ExpectTidyText();
        game.Screenshot("liveops/starter pack door");

        // Taken after the win, whose own gold would otherwise be counted into the pack's 50000.
        const int goldBefore = save.gold;
        game.Tap(StarterPackDoor());
        game.Run(0.5);
        // A paid purchase needs two taps, one on the offer's button and one on "Buy for nothing"
        // to confirm it. The items window is awaited only after the second.
        game.Tap("Starter Pack Window/Frame/Body/Page/Right/Buy Button");
        game.Tap("Buy for nothing");
        game.AwaitText("Items Earned!");
        game.Run(2);
        game.ExpectTidyText();
        game.Screenshot("liveops/starter pack bought");
        game.Tap("Items Earned/OK");
        game.Run(1.5);
        EXPECT_EQ(save.gold, goldBefore + 50000);
        EXPECT_TRUE(Inventory::IsItemOwned("pabji"));
        EXPECT_TRUE(Inventory::IsItemOwned("melee_t1as"));
        EXPECT_EQ(save.firstOfferStart, DateTime::Max());
        EXPECT_TRUE(Lists::Contains(save.offersBought, "first_offer"));
        EXPECT_FALSE(game.Sees("Starter Pack")) << "the pack is over for good";

        // What it held is hers to wear.
        game.Tap("Main Menu/Bottom Bar/Equipment");
        game.Run(0.5);
        Journeys::Equip(game, 1, "melee_t1as");
        game.Tap("Equipment Window/Outfit Slots/Accessory 2");
        game.Run(0.3);
        game.Tap("Grid/Viewport/Content/Pabji");
        game.Run(0.5);
        // The slots on screen count from 1 and the save's arrays from 0: weapon slot 1 is index 0,
        // and "Accessory 2" is index 1.
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedWeapons[0], "melee_t1as");
        EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedAccesories[1], "pabji");
        game.ExpectTidyText();
        game.Screenshot("liveops/starter pack worn");
        game.Tap("Equipment Window/Close");
        game.Run(0.5);

        // All muffin sums below start from this amount: the doubled pack brings it to +120, the
        // gold offer to +110, the monthly reward to +130 and the free tea to +140.
        const int muffins = save.muffin;
        game.Tap("Muffin Shop");
        game.Run(0.5);
        EXPECT_TRUE(MuffinPack(0).At("Double").IsActive());
        game.Tap(MuffinPack(0).At("Buy Button"));
        game.Tap("Buy for nothing");
        TakeItems(game, "Items Earned!");
        EXPECT_EQ(save.muffin, muffins + 2 * 60) << "the first purchase of a pack is doubled";
        EXPECT_FALSE(MuffinPack(0).At("Double").IsActive());
        game.Screenshot("liveops/muffin pack bought");

        // Measured again here, because the starter pack has raised the gold since goldBefore was
        // taken.
        const int gold = save.gold;
        game.Tap(GoldOffer(0).At("Buy Button"));
        game.AwaitText("Buy 1000 gold for 10 muffins?");
        game.Tap("Confirmation/Yes");
        TakeItems(game, "Items Earned!");
        EXPECT_EQ(save.gold, gold + 1000);
        EXPECT_EQ(save.muffin, muffins + 2 * 60 - 10);

        game.Tap("Monthly Muffins");
        game.Tap("Buy for nothing");
        TakeItems(game, "Monthly Muffins Reward");
        EXPECT_EQ(save.muffin, muffins + 2 * 60 - 10 + 20);
        // The time left is more than 29 days while the label reads "29D Left", so the label shows
        // whole days: 29 days and 23 hours would also read 29D.
        EXPECT_GT(MonthlyMuffinsSystem::MonthlyLeft(), TimeSpan::FromDays(29));
        EXPECT_TRUE(game.Sees("29D Left"));
        EXPECT_FALSE(World::Find("Muffin Shop Window")
                         ->At("Frame/Body/Page/Gold Head/Monthly Muffins")
                         .GetComponent<Button>()
                         ->IsInteractable())
            << "sold again in the term's last week";
        game.ExpectTidyText();
        game.Screenshot("liveops/monthly muffins bought");
        game.Tap("Muffin Shop Window/Close");
        game.Run(0.5);

        game.Tap("Right Dock/Offers Door");
        game.Run(0.5);
        // The free tea is listed under the daily tab, so the tab has to be chosen before
        // OfferButton can find its button.
        game.Tap("Offers Window/Frame/Body/Page/Tabs/daily");
        game.Run(0.3);
        game.ExpectTidyText();
        game.Screenshot("liveops/offers");
        game.Tap(OfferButton("free_daily_tea").At("Buy Button"));
        TakeItems(game, "Items Earned!");
        EXPECT_EQ(save.muffin, muffins + 2 * 60 - 10 + 20 + 10);
        // While the id stands in this list the offer is used up for the day. The last launch
        // checks that the new day has taken it out.
        EXPECT_TRUE(Lists::Contains(save.cooldownOffers, "free_daily_tea"));
        install.Note("muffins", std::to_string(save.muffin));
        install.Note("gold", std::to_string(save.gold));
    }));
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        game.Run(1);
        const SaveDataSecure& save = *DataStorage::currentData;
        EXPECT_EQ(save.muffin, std::stoi(install.Noted("muffins"))) << "nothing is granted twice";
        EXPECT_EQ(save.gold, std::stoi(install.Noted("gold")));
        EXPECT_EQ(Inventory::GetItemQty("melee_t1as"), 1);
        // The menu has already run for a while at this point, so a reward window that opened on
        // arrival would be showing by now.
        EXPECT_FALSE(PopUp::IsShowingEarnedItems());
        EXPECT_FALSE(game.Sees("Starter Pack"));
        game.Tap("Muffin Shop");
        game.Run(0.5);
        EXPECT_FALSE(MuffinPack(0).At("Double").IsActive());
    }));
    install.DeviceClock().Advance(TimeSpan::FromDays(1));
    ASSERT_TRUE(install.Launch([&](Game& game) {
        // Goes to the menu in single steps, as the day's reward window is expected on arrival and
        // TakeItems is to answer it.
        Journeys::LeaveTitle(game);
        Journeys::AwaitScene(game, "Character Select");
        TakeItems(game, "Monthly Muffins Reward");
        // The day's reward is another 20 on top of the noted amount, which brings the muffins to
        // 160 above where the first launch began counting.
        EXPECT_EQ(DataStorage::currentData->muffin, std::stoi(install.Noted("muffins")) + 20);
        EXPECT_FALSE(Lists::Contains(DataStorage::currentData->cooldownOffers, "free_daily_tea"))
            << "the free tea comes back the next day";
    }));
}

// Both halves run in one launch: first the purchase is tried with the service down, then again
// with the service back, so the same button must recover without a restart.
TEST(LiveOpsJourney, WithoutAServerTimeInTheSaveTheMonthlyMuffinsWaitForASyncAndAFailedOneSellsNothing) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        // Cleared once the menu is reached, so a server time stored on the way there does not
        // count.
        DataStorage::currentData->onlineTime = DateTime::Min();
        game.GetService().SetFault(Service::Fault::down);
        // The failures about to be provoked are announced before the tap that causes them.
        game.errors.Allow("local://time");
        game.errors.Allow("Can't connect to server");
        game.Tap("Muffin Shop");
        game.Run(0.5);
        game.Tap("Monthly Muffins");
        game.AwaitText("Can't connect to server");
        EXPECT_FALSE(game.Sees("Buy for nothing"));
        // Min means that no term has been sold. Together with the missing "Buy for nothing" it
        // shows that the failed sync stopped the purchase before its confirmation.
        EXPECT_EQ(DataStorage::currentData->monthlyMuffins.expire, DateTime::Min());
        game.Tap("Message/OK");
        game.Run(0.5);

        game.GetService().SetFault(Service::Fault::none);
        const int muffins = DataStorage::currentData->muffin;
        game.Tap("Monthly Muffins");
        game.Tap("Buy for nothing");
        TakeItems(game, "Monthly Muffins Reward");
        // Tells a real date from Min without tying the check to a particular day.
        EXPECT_GT(DataStorage::currentData->monthlyMuffins.expire.Year(), 2000);
        EXPECT_EQ(DataStorage::currentData->muffin, muffins + 20);
    }));
}
