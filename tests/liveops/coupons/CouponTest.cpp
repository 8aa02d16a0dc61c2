/*
 * Redeems coupon codes against a small sheet written by the fixture and checks the answers, the
 * gold paid and the list of used codes. The sheet and the synced clock must be in place before a
 * code is tried, as its days are judged by them. An empty answer means that the code was accepted.
 */
#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "liveops/coupons/CouponWindow.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"
#include "support/SheetRows.h"

/// On the install's day, 13 January 2027, with the server clock synced.
class Coupons : public HubTest {
protected:
    Coupons() {
        UseMainSheet(game, "Coupon Data",
                     {{{"id", "OPEN"}, {"items", "gold;300"}},
                      {{"id", "LASTDAY"}, {"items", "gold;5"}, {"start", "1/1/2027"}, {"expire", "1/13/2027"}},
                      {{"id", "OVER"}, {"items", "gold;5"}, {"expire", "1/12/2027"}},
                      {{"id", "SOON"}, {"items", "gold;5"}, {"start", "1/14/2027"}},
                      {{"id", "EMPTY"}, {"items", ""}}});
        OnlineTime::RefreshTime(15);
        game.Run(0.5);
    }
};

TEST_F(Coupons, ACodePaysOnceInsideItsDaysAndIsAnsweredOtherwise) {
    const int gold = DataStorage::currentData->gold;
    EXPECT_EQ(CouponWindow::Redeem("OPEN"), "");
    game.AwaitText("Items Earned");
    EXPECT_EQ(DataStorage::currentData->redeemedCoupons, (std::vector<std::string>{"OPEN"}));
    // The order matters, as OPEN is already used and LASTDAY pays here, on its expiry day. Codes
    // match exactly, so another case or a trailing space makes them unknown.
    const std::pair<const char*, const char*> answers[] = {
        {"OPEN", "coupon r"},  {"SOON", "coupon r"},  {"OVER", "coupon e"}, {"open", "coupon w"},
        {"OPEN ", "coupon w"}, {"EMPTY", "coupon w"}, {"NONE", "coupon w"}, {"LASTDAY", ""},
    };
    for (const auto& [code, answer] : answers) EXPECT_EQ(CouponWindow::Redeem(code), answer) << code;
    game.Run(2);
    EXPECT_EQ(DataStorage::currentData->gold, gold + 300 + 5);
}

TEST(CouponsBeforeAPull, AnUnknownCodeStartsAPullOfTheTablesWhenNoneHasSucceeded) {
    Game game{Game::NoScene()};
    game.AwaitData();
    // Brings back the state before a first pull, although the data has arrived.
    DataStorage::dataSynced = false;
    EXPECT_EQ(CouponWindow::Redeem("NONE"), "coupon d");
    game.Run(1);
    EXPECT_TRUE(DataStorage::dataSynced);
    EXPECT_EQ(CouponWindow::Redeem("NONE"), "coupon w");
}
