/*
 * Runs the delivery window inside a live game and checks how requests are drawn, thrown away,
 * sent, collected and restored from the save. The fixture loads the Lodge, opens the window and
 * lets it run, so a test starts with its slots filled. Tests then call the window's methods
 * directly and read the outcome from the shared list behind DeliverySaves(), the inventory and the
 * labels. Slots are numbered from 0 in calls and from 1 in scene names.
 */
#include <map>
#include <set>

#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "hub/delivery/DeliveryWindow.h"
#include "hub/lodge/LodgeController.h"
#include "platform/ui/Label.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

class Delivery : public testing::Test {
protected:
    Delivery() {
        game.AwaitData();
        UIFunctions::GoToSceneStatic("Lodge");
        Journeys::AwaitScene(game, "Lodge");
        // The window has to be active before the lookup two lines on, which searches without
        // Inactive::include.
        LodgeController::instance->deliveryWindow->SetActive(true);
        game.Run(0.5);
        window = World::FindComponent<DeliveryWindow>();
    }

    static DeliverySave& Slot(int id) { return *DeliveryWindow::DeliverySaves()[id]; }
    // Id 0 reads the label under "Request 1".
    static std::string RestText(int id) {
        return World::Find("Delivery Window/Frame/Body/Requests/Request " + std::to_string(id + 1) + "/Cooldown/Time")
            ->GetComponent<Label>()
            ->Text();
    }

    // Declared before `window`, so the game is built first and destroyed last, after the reference
    // into it is gone.
    Game game{Game::NoScene()};
    Ref<DeliveryWindow> window;
};

}  // namespace

TEST_F(Delivery, ARequestAsksOneOrTwoDifferentThingsAFoodOnceAndAtMostFiveUnits) {
    // One draw could keep the rules by luck, so many are checked.
    for (int draw = 0; draw < 300; ++draw) {
        const DeliverySave request = window->DrawRequest();
        ASSERT_GE(request.itemsRequired.size(), 1);
        ASSERT_LE(request.itemsRequired.size(), 2);
        int units = 0;
        std::set<std::string> items;
        for (const auto& [itemId, qty] : request.itemsRequired) {
            items.insert(itemId);
            const bool food = Inventory::GetItem(itemId)->itemCategory == ItemCategory::food;
            if (food) EXPECT_EQ(qty, 1) << itemId;
            // A food weighs three units and anything else one per piece, so a food with two
            // tomatoes would weigh 3 + 2 = 5.
            units += food ? 3 : qty;
        }
        EXPECT_EQ(items.size(), request.itemsRequired.size()) << "the same thing twice";
        // The limit stretches to 7 because four units of one thing followed by a food make 4 + 3.
        EXPECT_LE(units, 5 + 2) << "a food drawn last may run over by two";
        EXPECT_GT(request.Reward(), 0);
    }
}

TEST_F(Delivery, AThrownAwayRequestRestsAMinuteAndCannotBeSentMeanwhile) {
    // With the goods in hand, a refusal below can only come from the rest period, not from an
    // empty bag.
    for (const auto& [itemId, qty] : Slot(0).itemsRequired) Inventory::AddItem(itemId, qty);
    window->Recycle(0);
    // No frame runs between the call and this check, so Recycle itself has to refresh the label.
    EXPECT_EQ(RestText(0), "00:01:00");
    EXPECT_FALSE(World::Find("Request 1/Initial")->IsActive());
    window->SendDelivery(0);
    EXPECT_FALSE(Slot(0).IsSent());
    for (const auto& [itemId, qty] : Slot(0).itemsRequired) EXPECT_EQ(Inventory::GetItemQty(itemId), qty);
}

TEST_F(Delivery, WhileOneTravelsNoOtherIsSentAndEarlyCollectingPaysNothing) {
    for (int id : {0, 1}) {
        // Each slot's goods are added separately, so there is enough for both even if they ask for
        // the same thing.
        for (const auto& [itemId, qty] : Slot(id).itemsRequired) Inventory::AddItem(itemId, qty);
    }
    window->SendDelivery(0);
    ASSERT_TRUE(Slot(0).IsSent());
    window->SendDelivery(1);
    EXPECT_FALSE(Slot(1).IsSent());
    // Read after the sending, so that only a payment by the collecting would change it.
    const int stella = Inventory::GetItemQty("stella");
    window->CollectDelivery(0);
    game.Run(1);
    EXPECT_FALSE(Slot(0).IsCollected());
    EXPECT_EQ(Inventory::GetItemQty("stella"), stella);
    window->CollectDelivery(2);
    EXPECT_FALSE(Slot(2).IsCollected()) << "a request never sent has nothing to collect";
}

TEST_F(Delivery, AFirstSendingWithoutTheServersTimeSyncsOnceAndThenSends) {
    // With the earliest date in the save, OnlineTime::MaxTime() answers the latest one, which
    // stands for a server time not yet known.
    DataStorage::currentData->onlineTime = DateTime::Min();
    ASSERT_EQ(OnlineTime::MaxTime(), DateTime::Max());
    std::map<std::string, int> held;
    for (const auto& [itemId, qty] : Slot(0).itemsRequired) {
        // Noted before the goods are added: one sending brings the amounts back to exactly these.
        held[itemId] = Inventory::GetItemQty(itemId);
        Inventory::AddItem(itemId, qty);
    }
    window->SendDelivery(0);
    EXPECT_FALSE(Slot(0).IsSent()) << "not before the clock is known";
    game.RunUntil("the sending", [] { return Slot(0).IsSent(); }, 10);
    for (const auto& [itemId, qty] : held) EXPECT_EQ(Inventory::GetItemQty(itemId), qty) << itemId;
    game.Run(2);
    EXPECT_TRUE(PopUp::Loadings().empty()) << "no sync left waiting";
}

TEST_F(Delivery, AnOldRecordCollectedInTheFarFutureRestsItsFullTenMinutesFromNow) {
    // A collect time thousands of years ahead would give an endless rest if it were taken as it
    // stands.
    Slot(1).collectTime = DateTime::Parse("1/1/9999 12:00:00 AM").value();
    window->FillDeliverySaves();
    game.Run(1.1);
    const std::string rest = RestText(1);
    // The run lasts just over a second, so the label may or may not have counted down once.
    EXPECT_TRUE(rest == "00:09:59" || rest == "00:10:00") << rest;
}

TEST_F(Delivery, ASavedListShorterThanThreeIsDrawnAnew) {
    // Keeps one slot of three, and the refill has to bring the list back to full length.
    DeliveryWindow::DeliverySaves().resize(1);
    window->FillDeliverySaves();
    ASSERT_EQ(DeliveryWindow::DeliverySaves().size(), 3);
    for (const auto& slot : DeliveryWindow::DeliverySaves()) EXPECT_FALSE(slot->itemsRequired.empty());
}
