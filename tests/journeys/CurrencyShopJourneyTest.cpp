/*
 * Buys from the muffin shop as a player would, through its buttons and dialogs, and checks the
 * balances in the current save. Offers are reached by their position in the list, which is found
 * through a template's name, so the shop window has to exist before they are looked up. Each test
 * runs on its own install, but inside a test the purchases add up and later sums count the earlier
 * ones. Refused and cancelled purchases are checked as well as those that go through.
 */
#include "data/hub/DataStorage.h"
#include "liveops/offers/MonthlyMuffinsSystem.h"
#include "platform/scene/World.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

/// The row of "Gold Price Data" at position 2: 12000 gold for 100 muffins, and a pack of 700.
constexpr int packThreeMuffins = 700;

/// The offer of a row: the hidden template stays first, and the copies follow in the rows' order.
Ref<SceneObject> Named(const SceneObject& root, const std::string& name) {
    // Searches depth first: a child is compared before its own children, and its whole branch
    // before the next child. The first match wins, the root itself is not compared, and null comes
    // back when the name is nowhere below it.
    for (const Ref<SceneObject>& child : root.Children()) {
        if (child->Name() == name) return child;
        if (const Ref<SceneObject> found = Named(*child, name)) return found;
    }
    return nullptr;
}

SceneObject& Offer(const char* templateName, int position) {
    // The template is looked up only to find the list it lies in. The result is used without a
    // check, so a wrong name or a window that isn't there breaks here.
    const Ref<SceneObject> list = Named(*World::Find("Muffin Shop Window"), templateName)->Parent();
    // Child 0 is the template, so position 2 is child 3.
    return *list->Children().at(position + 1);
}

SceneObject& Pack(int position) {
    return Offer("Muffin Pack", position);
}

}  // namespace

TEST(CurrencyShopJourney, APackGivesTwiceItsMuffinsOnlyAtItsFirstPurchaseAndGoldCostsMuffins) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        game.Tap("Muffin Shop");
        game.Run(0.5);
        game.ExpectTidyText();
        game.Screenshot("shell/currency shop");
        EXPECT_TRUE(Pack(2).At("Double").IsActive());

        // The balance before the first purchase. The later sums are all counted from it.
        const int muffins = DataStorage::currentData->muffin;
        game.Tap(Pack(2).At("Buy Button"));
        game.AwaitText("Buy for nothing");
        game.Run(0.5);
        EXPECT_TRUE(game.Sees("The stand-in charges nothing"));
        game.Screenshot("shell/currency shop store");
        // Cancelling first shows that it pays nothing. The doubled payment further down shows that
        // it didn't use up the first-purchase bonus either.
        game.Tap("Cancel");
        game.Run(0.5);
        EXPECT_EQ(DataStorage::currentData->muffin, muffins);

        game.Tap(Pack(2).At("Buy Button"));
        game.Tap("Buy for nothing");
        game.AwaitText("Items Earned!");
        game.Run(0.6);
        game.Tap("Items Earned/OK");
        game.Run(0.5);
        // The first purchase gives 2 times 700, so 1400 more than at the start.
        EXPECT_EQ(DataStorage::currentData->muffin, muffins + 2 * packThreeMuffins);
        EXPECT_FALSE(Pack(2).At("Double").IsActive());
        // The bonus is kept for each pack by itself: buying one leaves the mark on its neighbour.
        EXPECT_TRUE(Pack(1).At("Double").IsActive());

        game.Tap(Pack(2).At("Buy Button"));
        game.Tap("Buy for nothing");
        game.AwaitText("Items Earned!");
        game.Run(0.6);
        game.Tap("Items Earned/OK");
        game.Run(0.5);
        // The second purchase gives the plain 700, which makes 1400 + 700 = 2100, or three packs'
        // worth.
        EXPECT_EQ(DataStorage::currentData->muffin, muffins + 3 * packThreeMuffins);

        const int gold = DataStorage::currentData->gold;
        game.Tap(Offer("Gold Offer", 2).At("Buy Button"));
        game.AwaitText("Buy 12000 gold for 100 muffins?");
        game.Tap("Confirmation/Yes");
        game.AwaitText("Items Earned!");
        game.Run(0.6);
        game.Tap("Items Earned/OK");
        game.Run(0.5);
        EXPECT_EQ(DataStorage::currentData->gold, gold + 12000);
        // Of the 2100 gained, 100 paid for the gold, so 2000 more than at the start remain.
        EXPECT_EQ(DataStorage::currentData->muffin, muffins + 3 * packThreeMuffins - 100);
    }));
}

TEST(CurrencyShopJourney, GoldThatCostsMoreMuffinsThanThePlayerHasIsRefused) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        // Set before the shop opens and below the 10 muffins that the first gold offer costs.
        DataStorage::currentData->muffin = 5;
        const int gold = DataStorage::currentData->gold;
        game.Tap("Muffin Shop");
        game.Run(0.5);
        game.Tap(Offer("Gold Offer", 0).At("Buy Button"));
        game.AwaitText("Not enough muffins");
        EXPECT_EQ(DataStorage::currentData->gold, gold);
        EXPECT_EQ(DataStorage::currentData->muffin, 5);
        game.Tap("Message/OK");
        game.Run(0.5);

        // Muffins spent elsewhere while the question stands are counted again at the answer.
        DataStorage::currentData->muffin = 10;
        // Ten is exactly the price, and the question still comes up: having just enough is enough.
        game.Tap(Offer("Gold Offer", 0).At("Buy Button"));
        game.AwaitText("Buy 1000 gold for 10 muffins?");
        DataStorage::currentData->muffin = 9;
        game.Tap("Confirmation/Yes");
        game.AwaitText("Not enough muffins");
        EXPECT_EQ(DataStorage::currentData->gold, gold);
        EXPECT_EQ(DataStorage::currentData->muffin, 9);
    }));
}

TEST(CurrencyShopJourney, TheMonthlyMuffinsAndTheElitePassAreSoldThroughTheStore) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        game.Tap("Muffin Shop");
        game.Run(0.5);
        game.Tap("Monthly Muffins");
        game.Tap("Cancel");
        game.Run(0.5);
        // After the cancelled purchase no time may be left on the term, so the time found later
        // comes from the purchase that went through.
        EXPECT_LE(MonthlyMuffinsSystem::MonthlyLeft(), TimeSpan());
        const int muffins = DataStorage::currentData->muffin;
        game.Tap("Monthly Muffins");
        game.Tap("Buy for nothing");
        // The term's first day pays at once.
        game.AwaitText("Monthly Muffins Reward");
        game.Run(0.6);
        game.Tap("Items Earned/OK");
        game.Run(0.5);
        // Compared with 29 days and not with an exact length, because the term is already running
        // down while the test plays.
        EXPECT_GT(MonthlyMuffinsSystem::MonthlyLeft(), TimeSpan::FromDays(29));
        EXPECT_EQ(DataStorage::currentData->muffin, muffins + MonthlyMuffinsSystem::dailyMuffins);
        game.Tap("Muffin Shop Window/Close");
        game.Run(0.5);

        game.Tap("Left Dock/Pass");
        game.Run(0.5);
        // The type has to be 0 before the purchase, so that the 1 below can only come from it.
        EXPECT_EQ(DataStorage::currentData->bearPassSave.bpType, 0);
        game.Tap("Get Elite");
        game.Tap("Buy for nothing");
        game.Run(0.5);
        EXPECT_EQ(DataStorage::currentData->bearPassSave.bpType, 1);
        // Once the pass is bought its button can no longer be tapped, so it can't be bought twice
        // from here.
        EXPECT_FALSE(game.CanTap("Get Elite"));
        game.Screenshot("shell/elite pass");
        game.ExpectTidyText();
    }));
}
