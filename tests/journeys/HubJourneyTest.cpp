/*
 * Plays through the lodge as one long visit each: farm and pond in the first test, then kitchen,
 * deliveries, a stage with food and the diary in the second. The order matters, because each part
 * uses what the one before left: the harvest gives the worm that the fishing uses up, and the
 * cooked stew is later eaten for the stage. The hero is walked to a spot by its x position and the
 * Interact button then acts on what stands there. Waiting times are skipped on the game's clock,
 * and results are read from the inventory and the record as well as from the screen.
 */
#include <cmath>

#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "combat/player/PlayerController.h"
#include "combat/stats/StatusContainer.h"
#include "data/hub/DataStorage.h"
#include "hub/delivery/DeliveryWindow.h"
#include "hub/fishing/FishingWindow.h"
#include "hub/food/FoodBuff.h"
#include "hub/food/FoodSpecs.h"
#include "hub/kitchen/CookingWindow.h"
#include "hub/lodge/Interaction.h"
#include "hub/lodge/LodgeController.h"
#include "platform/core/Lists.h"
#include "platform/scene/World.h"
#include "platform/services/standins/StandInNotifications.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemSlotPref.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/LodgeWalk.h"

using Journeys::AwaitScene;
using LodgeWalk::AreaName;
using LodgeWalk::GoThroughDoor;
using LodgeWalk::PlayerX;
using LodgeWalk::SeedSlot;
using LodgeWalk::WalkTo;

namespace {

/// Drags each ingredient into the pot as the marker reaches its mark.
void CookPerfectly(Game& game) {
    const Ref<CookingWindow> kitchen = World::FindComponent<CookingWindow>();
    const Ref<Slider> marker = World::Find("Cooking Panel/Bar")->GetComponent<Slider>();
    game.Run(0.3);
    // Both waits ask for at least a value, so this relies on the marks coming in the order in
    // which the marker passes them; a mark already behind it would be dropped on at once.
    for (size_t i = 0; i < kitchen->Targets().size(); ++i) {
        const std::string ingredient = fmt::format("Cooking Panel/Tray/Ingredient {}", i + 1);
        const Vec2 by = game.Reach("Cooking Panel/Pot") - game.Reach(ingredient);
        const float target = kitchen->Targets()[i];
        // The drag begins early because moving the finger takes 0.1 seconds, and the release waits
        // for the mark itself. For a mark at 0.5 the ingredient is gripped at 0.47 and let go at
        // 0.498.
        game.RunUntil("the marker nears its mark", [&] { return marker->Value() >= target - 0.03f; });
        game.Press(ingredient);
        game.MoveFinger(by, 0.1);
        game.RunUntil("the marker at its mark", [&] { return marker->Value() >= target - 0.002f; });
        game.Release();
        // Two steps let the drop be handled before the next ingredient is located and pressed.
        game.Step(2);
        if (i == 0) game.Screenshot("lodge/cooking");
    }
}

}  // namespace

TEST(HubJourney, TheHeroWalksThroughTheLodgeFarmsAndFishes) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        // Set before the game plays on, so that the reminder scheduled by planting ends up where
        // the test can read it.
        auto& notifications = Notifications::Use<StandInNotifications>();
        Journeys::ReachMenu(game);
        game.Tap("Right Dock/Lodge");
        // The first visit leads through the opening conversation. Once that is noted as watched,
        // the door goes straight to the lodge, as the second test relies on.
        AwaitScene(game, "Dialogue");
        Journeys::SkipConversation(game);
        AwaitScene(game, "Lodge");
        EXPECT_TRUE(Lists::Contains(DataStorage::currentData->conversationsWatched, "Lodge Opening"));
        EXPECT_TRUE(AreaName().starts_with("Living Room Area"));
        game.ExpectTidyText();
        game.Screenshot("lodge/living room");

        WalkTo(game, -4.6f);
        game.Tap("Interact");
        game.AwaitText("Under Construction");
        game.Run(0.4);
        game.ExpectTidyText();
        game.Screenshot("lodge/work in progress");
        game.Tap("Work In Progress Notice/OK");
        game.Run(0.5);
        EXPECT_FALSE(game.Sees("Under Construction"));

        // The door back from the farm is where she comes out, not the farm's spawn point.
        GoThroughDoor(game, -8, "Farm Area");
        EXPECT_NEAR(PlayerX(), 8, 0.3f);
        game.Screenshot("lodge/farm");

        // Enough to pay for the seed, which costs 30. The amount is read after the gift, so the
        // later comparison sees the purchase alone.
        Inventory::AddItem("stella", 100);
        const int stella = Inventory::GetItemQty("stella");
        WalkTo(game, -5.4f);
        game.Tap("Interact");
        game.AwaitText("Seeds");
        game.Run(0.5);
        game.Tap(Target(SeedSlot("carrot_seed")));
        game.Run(0.3);
        game.ExpectTidyText();
        game.Screenshot("lodge/seed window");
        game.Tap("Plant Window/Frame/Body/Page/Detail/Actions/Buy");
        EXPECT_EQ(Inventory::GetItemQty("stella"), stella - 30);
        game.Tap("Plant Window/Frame/Body/Page/Detail/Actions/Plant");
        game.Run(1);
        const std::optional<PlantSave>& plot = DataStorage::currentData->plantSaves[0];
        ASSERT_TRUE(plot.has_value());
        EXPECT_EQ(plot->id, "carrot_seed");
        // Buying put one seed in the inventory and planting took it out again, so none is left.
        EXPECT_EQ(Inventory::GetItemQty("carrot_seed"), 0);
        const auto scheduled = notifications.Scheduled();
        ASSERT_EQ(scheduled.size(), 1);
        EXPECT_EQ(scheduled[0].channel, "Plant");
        EXPECT_EQ(scheduled[0].text, "Your Carrot is ready to harvest!");
        // The carrot needs an hour, 3600 seconds. The five allow for the time that passes between
        // planting and this check.
        EXPECT_NEAR((scheduled[0].fireTime - DateTime::Now()).TotalSeconds(), 3600, 5);
        game.Screenshot("lodge/planted");

        // One minute more than the hour, so the plant is ripe with some room to spare.
        game.SkipTime(TimeSpan::FromMinutes(61));
        game.Run(2);
        game.Screenshot("lodge/ripe");
        game.Tap("Interact");
        game.AwaitText("Items Earned!");
        game.Run(2);
        game.Screenshot("lodge/harvest");
        // The worm is wanted further on: it is the bait that the fishing at the pond uses up.
        EXPECT_EQ(PopUp::LastShowGetItems(), (std::vector<ItemQty>{ItemQty("carrot", 3), ItemQty("worm", 1)}));
        game.Tap("Items Earned/OK");
        game.Run(0.5);
        EXPECT_EQ(Inventory::GetItemQty("carrot"), 3);
        EXPECT_EQ(Inventory::GetItemQty("worm"), 1);
        EXPECT_FALSE(DataStorage::currentData->plantSaves[0].has_value());

        GoThroughDoor(game, -8, "Pond Area");
        WalkTo(game, -2);
        // At the pond the button is held for 0.8 seconds, where the other places take a tap.
        game.Hold("Interact", 0.8);
        game.AwaitText("Stop the marker on the fish you want");
        game.Run(0.4);
        game.ExpectTidyText();
        game.Screenshot("lodge/fishing choice");
        game.Tap("Fishing Window/Selector/Cast");
        // The bite comes after a wait of its own, so up to 15 seconds are allowed, and the pull
        // has to follow promptly.
        game.AwaitText("A bite! Pull!", 15);
        game.Screenshot("lodge/fishing bite");
        game.Tap("Fishing Window/Pull");
        const Ref<FishingWindow> fishing = World::FindComponent<FishingWindow>();
        const Ref<Slider> bar = fishing->barSlider;
        bool shot = false;
        // Reels the fish in by keeping the bar level with it: below the fish the button is tapped
        // to raise the bar, otherwise two steps pass without a tap. The fish's height is the lower
        // anchor of its image, on the same scale as the slider's value. The distance falls to zero
        // when it is landed, and the limit of 2000 rounds ends the test if it never does.
        for (int steps = 0; fishing->fishDistance->Value() > 0; ++steps) {
            ASSERT_LT(steps, 2000) << "the fish got the better of the test";
            const float fish = fishing->fishImage->GetAnchors().min.y;
            if (bar->Value() < fish) {
                game.Tap("Fishing Window/Reel/Reel Button");
            } else {
                game.Step(2);
            }
            if (!shot && fishing->fishDistance->Value() < 0.5f) {
                game.Screenshot("lodge/fishing reel");
                shot = true;
            }
        }
        game.AwaitText("Items Earned!");
        game.Run(1.5);
        game.Screenshot("lodge/fish caught");
        // Which fish bites isn't fixed, so the amounts of all the kinds on the window's list are
        // added up, and together they must make one.
        int fish = 0;
        for (const ItemQty& each : fishing->fishes) fish += Inventory::GetItemQty(*each.item);
        EXPECT_EQ(fish, 1);
        EXPECT_EQ(Inventory::GetItemQty("worm"), 0);
        game.Tap("Items Earned/OK");
        game.Run(1);
        const float before = PlayerX();
        // Walking half a second shows that closing the window gave the controls back to her.
        game.HoldKey(Key::right, 0.5);
        EXPECT_GT(PlayerX(), before + 1) << "she walks again";
    }));
}

TEST(HubJourney, TheHeroCooksSendsADeliveryAndCollectsItsStella) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        game.Tap("Right Dock/Lodge");
        AwaitScene(game, "Dialogue");
        Journeys::SkipConversation(game);
        AwaitScene(game, "Lodge");

        // Zod times the fish to the second: pond stew suits her skill.
        Inventory::AddItem("minnow", 2);
        Inventory::AddItem("tomato", 1);
        GoThroughDoor(game, 8, "Kitchen Area");
        WalkTo(game, 4.5f);
        game.Tap("Interact");
        game.AwaitText("Kitchen");
        game.Run(0.5);
        game.Tap("Cooking Window/Frame/Body/Menu Panel/Recipes/Viewport/Content/pond_stew");
        game.Run(0.3);
        EXPECT_TRUE(game.Sees("Pond Stew"));
        EXPECT_TRUE(game.Sees("2/2"));
        game.ExpectTidyText();
        game.Screenshot("lodge/kitchen");
        game.Tap("Cooking Window/Frame/Body/Menu Panel/Dish/Actions/Cook");
        game.Run(0.4);
        game.Tap("Cook Select/Cooks/Zod");
        game.Run(0.3);
        EXPECT_TRUE(game.Sees("Times the fish to the second, and wastes nothing."));
        EXPECT_TRUE(World::Find("Cook Select/Cooks/Zod/Arrow Up")->IsActive()) << "her skill suits the stew";
        game.ExpectTidyText();
        game.Screenshot("lodge/cook choice");
        game.Tap("Cook Select/Answers/Start");
        CookPerfectly(game);
        // Awaits the window of earned items itself, which comes only after the last ingredient has
        // been judged.
        game.RunUntil("the dish", [] { return PopUp::IsShowingEarnedItems(); }, 5);
        game.Run(1.5);
        game.Screenshot("lodge/cooked");
        EXPECT_TRUE(game.Sees("Perfect!"));
        const auto& dishes = PopUp::LastShowGetItems();
        ASSERT_FALSE(dishes.empty());
        EXPECT_EQ(dishes[0].item->Id(), "pond_stew");
        game.Tap("Items Earned/OK");
        game.Run(0.5);
        // Only a minimum is asked, so the test doesn't fix how many portions a perfect dish gives.
        EXPECT_GE(Inventory::GetItemQty("pond_stew"), 1);
        game.Tap("Cooking Window/Close");
        game.Run(0.5);

        // The delivery point stands in the living room, by Vazad's spot.
        GoThroughDoor(game, -8, "Living Room Area");
        WalkTo(game, 4.6f);
        game.Tap("Interact");
        game.AwaitText("Deliveries");
        game.Run(0.5);
        // A copy, not a reference: sending and collecting change the saved request, while its
        // items and reward are still compared afterwards.
        const DeliverySave request = *DeliveryWindow::DeliverySaves()[0];
        ItemCounts held;
        for (const auto& [itemId, qty] : request.itemsRequired) {
            Inventory::AddItem(itemId, qty);
            // Notes the total after the gift, since she may already own some. With 3 held and 2
            // required the note says 5, and 3 must remain once the parcel is sent.
            held.Add(itemId, Inventory::GetItemQty(itemId));
        }
        game.ExpectTidyText();
        game.Screenshot("lodge/deliveries");
        const int stella = Inventory::GetItemQty("stella");
        game.Tap("Delivery Window/Request 1/Initial/Send");
        game.Run(1.2);
        EXPECT_TRUE(DeliveryWindow::DeliverySaves()[0]->IsSent());
        for (const auto& [itemId, qty] : request.itemsRequired)
            EXPECT_EQ(Inventory::GetItemQty(itemId), *held.Find(itemId) - qty) << itemId;
        // The second request's button is looked up by its full path, since both requests have one
        // of the same name.
        EXPECT_FALSE(World::Find("Delivery Window/Frame/Body/Requests/Request 2/Initial/Send")
                         ->GetComponent<Button>()
                         ->IsInteractable())
            << "one parcel travels at a time";
        game.Screenshot("lodge/delivery on its way");
        // Skips past the parcel's journey. The extra 1.5 seconds let the open window notice and
        // offer the reward.
        game.SkipTime(TimeSpan::FromSeconds(61));
        game.Run(1.5);
        game.Tap("Delivery Window/Request 1/Collect/Collect");
        game.AwaitText("Items Earned!");
        game.Run(1.5);
        game.Screenshot("lodge/delivery collected");
        game.Tap("Items Earned/OK");
        game.Run(0.5);
        // The amount before sending plus the reward of the copied request, so it holds whatever
        // reward was drawn.
        EXPECT_EQ(Inventory::GetItemQty("stella"), stella + request.Reward());
        EXPECT_GT(request.Reward(), 0);
        game.Run(1.2);
        game.Screenshot("lodge/delivery resting");
        game.Tap("Delivery Window/Close");
        game.Run(0.5);

        // The stew is eaten in the menu, and the next stage starts with it.
        game.Tap("Controls/Back");
        AwaitScene(game, "Character Select");
        game.Tap("Inventory");
        game.Run(1);
        game.Tap("Food");
        game.Run(0.5);
        game.Tap("Item Slot pond_stew");
        game.Run(0.6);
        game.Tap("Item Details Window/Frame/Body/Page/Actions/Use");
        game.Run(0.5);
        // Asserted and not only expected, because the next line reads the buff's save through a
        // pointer.
        ASSERT_TRUE(FoodBuff::HaveBuff());
        EXPECT_EQ(FoodBuff::GetFoodBuffSave()->id, "pond_stew");
        game.Tap("Inventory Window/Close");
        game.Run(0.5);
        Journeys::StartFirstStage(game);
        game.Run(1.5);
        const StatusContainerData& stats = PlayerController::Instance()->statusContainer->data;
        // Compares every value of the dish with the hero's own, so a buff that is shown on the
        // menu but never reaches the stage is caught.
        for (const auto& value : FoodBuff::GetFoodSpecs()->buffs.statusValues)
            EXPECT_TRUE(Lists::Contains(stats.statusValues, value)) << "the hero starts with the stew's defense";
        EXPECT_TRUE(game.Sees("Defense +5%"));
        game.Screenshot("lodge/stage with food");
        Journeys::LeaveStage(game);
        AwaitScene(game, "Character Select");
        game.Tap("Right Dock/Lodge");
        AwaitScene(game, "Lodge");

        // Vovev cooks too, and the kitchen goes up in smoke whether or not her skill suits the dish.
        Inventory::AddItem("carrot", 3);
        GoThroughDoor(game, 8, "Kitchen Area");
        WalkTo(game, 4.5f);
        game.Tap("Interact");
        game.AwaitText("Kitchen");
        game.Run(0.5);
        game.Tap("Cooking Window/Frame/Body/Menu Panel/Recipes/Viewport/Content/candy");
        game.Tap("Cooking Window/Frame/Body/Menu Panel/Dish/Actions/Cook");
        game.Run(0.4);
        game.Tap("Cook Select/Cooks/Vovev");
        game.Tap("Cook Select/Answers/Start");
        AwaitScene(game, "Dialogue");
        game.AwaitText("The kitchen is closed. Vovev made toast.");
        EXPECT_EQ(Inventory::GetItemQty("carrot"), 0) << "the time ran out, and the ingredients went in anyway";
        Journeys::SkipConversation(game);
        // This conversation ends in the menu and not in the lodge, so the way in has to be taken
        // again.
        AwaitScene(game, "Character Select");

        // Once watched, the door leads straight in; the kitchen is under repair for five minutes.
        game.Tap("Right Dock/Lodge");
        AwaitScene(game, "Lodge");
        GoThroughDoor(game, 8, "Kitchen Area");
        // Stops at 3, short of the 4.5 where the stove was used before, because the wreck now
        // stands there.
        WalkTo(game, 3);
        EXPECT_TRUE(World::Find("Kitchen Area(Clone)/Repair")->IsActive());
        EXPECT_FALSE(World::Find("Kitchen Area(Clone)/Stove")->IsActive()) << "the wreck blocks the stove";
        // The repair takes five minutes, so the label reads "04:" only from the first second to
        // the end of the first minute. The way back from the menu has to fit into that time.
        EXPECT_TRUE(
            World::Find("Kitchen Area(Clone)/Repair/Countdown/Time")->GetComponent<Label>()->Text().starts_with("04:"))
            << "the repair counts down";
        game.Screenshot("lodge/kitchen wrecked");

        // The diary keeps the bears not yet met as "????", and plays a watched conversation again.
        GoThroughDoor(game, -8, "Living Room Area");
        WalkTo(game, -6.2f);
        game.Tap("Interact");
        game.AwaitText("Diary");
        game.Run(1);
        game.ExpectTidyText();
        game.Screenshot("lodge/diary heroes");
        game.Tap("Diary Window/Frame/Body/Book/Tabs/Bestiary Tab");
        game.Run(0.8);
        // The brown bear is known from the stage played earlier in this test, while bears that she
        // hasn't met keep their question marks.
        EXPECT_TRUE(game.Sees("Brown Bear"));
        EXPECT_TRUE(game.Sees("????")) << "the ranger bear of 1-2 is not met yet";
        game.ExpectTidyText();
        game.Screenshot("lodge/diary bestiary");
        game.Tap("Diary Window/Frame/Body/Book/Tabs/Chapters Tab");
        game.Run(0.5);
        game.Tap("Diary Window/Frame/Body/Book/Pages/Chapters/List/Viewport/Content/The Lodge");
        game.Run(0.5);
        game.Screenshot("lodge/diary story");
        // One scene that was watched and one that wasn't, so that a list with every lock open, or
        // every lock shut, fails.
        EXPECT_FALSE(World::Find("Scenes/Viewport/Content/Lodge Opening/Lock")->IsActive());
        EXPECT_TRUE(World::Find("Scenes/Viewport/Content/RGL Intro/Lock")->IsActive());
        game.Tap("Scenes/Viewport/Content/Lodge Opening");
        AwaitScene(game, "Dialogue");
        game.AwaitText("The lodge is ours again!");
        // The replayed conversation leads to the menu when skipped, although it was opened from
        // the diary in the lodge.
        Journeys::SkipConversation(game);
        AwaitScene(game, "Character Select");
    }));
}
