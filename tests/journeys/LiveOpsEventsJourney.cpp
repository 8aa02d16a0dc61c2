/*
 * Plays a hero's birthday through the interface in one launch, then the fair's gift boxes and its
 * shop stall. The service's clock decides which day the game sees, and the save is read directly
 * to check what the taps paid or cost. The steps build on each other: the clock has to move before
 * the news can bring the coupon code, and the bells won from the boxes buy the jar at the end.
 */
#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "liveops/giftbox/GameManager.h"
#include "liveops/giftbox/Giftbox.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "progression/inventory/Inventory.h"
#include "service/Service.h"
#include "service/accounts/PlayerStore.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

/// The eve of Vovev's birthday, in a leap year while she was born in another one: by the day of the year her birthday
/// would be today.
DateTime VovevsBirthdayEve() {
    // April 11 is day 102 of 2028, and April 12 was day 102 of 2001, so a comparison by day of the
    // year would celebrate one day early.
    return *DateTime::Parse("2028-04-11T05:00:00");
}

void CloseItemsEarned(Game& game) {
    game.AwaitText("Items Earned");
    game.Run(1.5);
    game.Tap("Items Earned/OK");
    game.Run(0.5);
}

/// The shown row of the open shop tab at this price.
Ref<SceneObject> RowPriced(const std::string& price) {
    const Ref<SceneObject> rows = World::Find("Shop Window/Frame/Body/Columns/Grid/Viewport/Content");
    for (const Ref<SceneObject>& row : rows->Children()) {
        // Inactive rows are passed over, and of several rows at one price the first is taken. Null
        // means no match, so the caller checks before reaching for the buy button.
        if (row->IsActive() && row->At("Buy Button/Price Text").GetComponent<Label>()->Text() == price) return row;
    }
    return nullptr;
}

// Writes the list straight into the store under the current player's id, so the save has to be
// loaded by then.
void MailTheBackendList(Game& game, const std::string& json) {
    PlayerStore(game.GetService().Data())
        .Write(DataStorage::currentData->playfabId, PlayerStore::Shelf::readOnly, "mail", json);
}

}  // namespace

TEST(LiveOpsJourney, OnAHerosBirthdayTheNewsCodeMailAndGiftEachPayOnce) {
    Install install(VovevsBirthdayEve());
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        game.Run(2);
        EXPECT_FALSE(game.CanTap("Gift Button"));

        // The clock moves to 05:00 on April 12 while the game is running; the reload then lets it
        // notice the new date and ask for a refresh.
        game.GetService().SetUtcNow(VovevsBirthdayEve() + TimeSpan::FromHours(24));
        UIFunctions::ReloadScene();
        game.RunUntil("the new day", [&] { return game.Sees("Date changed. The scene will refresh"); });
        game.Tap("OK");
        game.RunUntil("the menu again", [] { return !UIFunctions::IsLoading(); });
        Journeys::AwaitScene(game, "Character Select");
        game.AwaitText("A gift from the lodge");
        game.Tap("Announcement Window/Entry");
        game.Run(0.8);
        EXPECT_TRUE(game.Sees("redeem the code BEARHUG"));
        game.ExpectTidyText();
        game.Screenshot("liveops/announcement");
        game.Tap("Announcement Window/OK");
        Journeys::SkipGuide(game);
        Journeys::CloseFirstSights(game);

        game.AwaitText("Today is Vovev's birthday (born 4/12/2001)!");
        game.ExpectTidyText();
        game.Screenshot("liveops/birthday window");
        game.Tap("Birthday Window/Close");
        game.Run(0.5);
        EXPECT_TRUE(game.CanTap("Gift Button"));
        game.Screenshot("liveops/birthday menu");

        // A reference, so later reads see what the game has written since, while muffins, gold and
        // the like keep the number from before a step.
        SaveDataSecure& save = *DataStorage::currentData;
        const int muffins = save.muffin;
        game.Tap("Top Bar/Coupon");
        game.Run(0.5);
        game.Type("Coupon Window/Code", "BEARHUG");
        game.Tap("Coupon Window/Submit");
        CloseItemsEarned(game);
        EXPECT_EQ(save.muffin, muffins + 300);
        // The code is not typed again: the field still holds it, and this second submit has to be
        // refused.
        game.Tap("Coupon Window/Submit");
        game.AwaitText("This code has already been redeemed.");
        game.Run(0.6);
        game.ExpectTidyText();
        game.Screenshot("liveops/coupon again");
        game.Tap("Message/OK");
        game.Tap("Coupon Window/Close");
        game.Run(0.5);

        MailTheBackendList(game, R"([{"id": "birthday_cake", "recipient": "all", "title": "Cake delivery",
            "message": "A slice for the boss.", "items": ["gold;1234"], "start": "2028-04-10T00:00:00"}])");
        game.Tap("Top Bar/Mailbox");
        game.Run(0.5);
        // The letter is already in the store and its start lies two days back, yet it must not
        // appear before the refresh.
        EXPECT_FALSE(game.Sees("Cake delivery"));
        game.Tap("Mailbox Window/Refresh");
        game.AwaitText("Cake delivery");
        game.ExpectTidyText();
        game.Screenshot("liveops/mailbox");
        const int gold = save.gold;
        game.Tap("Cake delivery");
        game.Run(0.5);
        game.Screenshot("liveops/mail open");
        game.Tap("Letter/Actions/Claim");
        CloseItemsEarned(game);
        EXPECT_EQ(save.gold, gold + 1234);
        game.Tap("Mailbox Window/Close");
        game.Run(0.5);

        // Counted anew, since the coupon has added 300 by now. With 500 muffins here, 300 must be
        // left when the talk begins.
        const int beforeGift = save.muffin;
        const float bond = save.charactersProgress["Vovev"].bond;
        game.Tap("Gift Button");
        game.Run(0.5);
        game.Tap("Birthday Window/Give");
        game.AwaitText("Spend 200 muffins?");
        game.Tap("Confirmation/Yes");
        game.RunUntil("the birthday talk", [] { return Scenes::ActiveName() == "Dialogue"; });
        EXPECT_EQ(save.muffin, beforeGift - 200);
        EXPECT_FLOAT_EQ(save.charactersProgress["Vovev"].bond, bond + 20);
        Journeys::SkipConversation(game);
        Journeys::AwaitScene(game, "Character Select");
        game.Run(1.5);
        EXPECT_FALSE(game.CanTap("Gift Button"));
        EXPECT_FALSE(World::Find("Top Bar/Coupon/Coupon Alert")->IsActiveInHierarchy());

        // The fair's gift boxes: one energy a game, bells by the score, and the game's speed back to normal.
        EXPECT_EQ(save.energyEvent, 3);
        game.Tap("Left Dock/Gift Boxes");
        game.AwaitText("3/3");
        const auto manager = World::Find("Giftbox Window")->GetComponentInChildren<GiftboxCleaning::GameManager>();
        game.RunUntil("the first stage of boxes", [&] { return manager->CurrentStage() == 1; }, 5);
        game.Run(0.2);
        game.Screenshot("liveops/gift boxes");
        game.RunUntil(
            "the end of the game",
            [&] {
                // Taps the active enemy boxes at each poll, asking again before each tap whether
                // the game is paused. The round counts as over once the manager is no longer
                // enabled.
                for (const auto& box : manager->Giftboxes()) {
                    if (box->IsEnemy() && box->Self().IsActiveInHierarchy() && !manager->Paused()) game.Tap(box);
                }
                return !manager->IsEnabled();
            },
            40);
        EXPECT_GT(manager->Score(), 2);
        EXPECT_EQ(save.energyEvent, 2);
        EXPECT_FLOAT_EQ(Time::Scale(), 1);
        // Taken after the round but before the reward window is awaited, so the bells have to be
        // booked later than this for the comparison below to hold.
        const int bells = Inventory::GetItemQty("bell");
        game.AwaitText("Items Earned!");
        game.Run(1.5);
        game.Screenshot("liveops/gift boxes result");
        game.Tap("Items Earned/OK");
        game.Run(0.5);
        EXPECT_GT(Inventory::GetItemQty("bell"), bells);

        // The fair's stall in the shop takes them.
        game.Tap("Giftbox Window/Frame/Close");
        game.Run(0.5);
        game.Tap("Bottom Bar/Shop");
        Journeys::AwaitScene(game, "Shop");
        game.Tap("Shop Window/Frame/Body/Columns/Side/Tabs/eventShop2");
        game.Run(0.5);
        game.ExpectTidyText();
        game.Screenshot("liveops/shop fair stall");
        const Ref<SceneObject> jar = RowPriced("10");
        ASSERT_TRUE(jar);
        // Read again because the round has added bells. With 14 bells and no jar here, 4 bells and
        // one jar must remain after the purchase.
        const int earned = Inventory::GetItemQty("bell");
        const int jars = Inventory::GetItemQty("honey_jar");
        game.Tap(jar->At("Buy Button"));
        game.Run(0.5);
        EXPECT_EQ(Inventory::GetItemQty("bell"), earned - 10);
        EXPECT_EQ(Inventory::GetItemQty("honey_jar"), jars + 1);
    }));
}
