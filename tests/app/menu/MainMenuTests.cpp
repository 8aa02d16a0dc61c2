/*
 * Drives the main menu through real scene changes and checks what opens by itself, in which order,
 * and what its windows pay out. Tests prepare the save first, because the menu decides on its
 * guides and windows as it opens, then arrive at the scene and look up objects under "Main Menu"
 * or tap them. Arrive leaves windows that opened by themselves standing, while Open closes such
 * first sights so that the rest of the menu can be reached. Time is moved by skipping the game's
 * clock, and a new day also needs the online time to be read again.
 */
#include "app/menu/MenuController.h"
#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "liveops/offers/MonthlyMuffinsSystem.h"
#include "liveops/pass/BearPassWindow.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemSlotPref.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

class MainMenu : public HubTest {
protected:
    /// Leaves open what opens by itself at a first sight.
    void Arrive(const std::string& scene = "Character Select") {
        UIFunctions::GoToSceneStatic(scene, true);
        // The scene's name alone isn't enough: the change must also have finished loading before
        // the menu can be used.
        game.RunUntil(scene, [&] { return Scenes::ActiveName() == scene && !UIFunctions::IsLoading(); });
        game.Run(1);
    }

    void Open(const std::string& scene = "Character Select") {
        Arrive(scene);
        Journeys::CloseFirstSights(game);
        // A guide that waited for them shows once they have faded out.
        game.Run(0.5);
    }

    /// An offer's window or the starter pack's has opened by itself.
    bool ShowsAFirstSight() {
        // The offers branch may be missing, so it is tested before its children are read. A window
        // counts only if its parents are active as well.
        const Ref<SceneObject> offers = World::Find("Main Menu")->Find("Windows/Offers");
        const bool offer = offers && std::ranges::any_of(offers->Children(), [](const Ref<SceneObject>& window) {
                               return window->Name().starts_with("Offer Window ") && window->IsActiveInHierarchy();
                           });
        return offer || Shows("Windows/Starter Pack Window");
    }

    // Writes a result straight into the save, so a stage counts as cleared without being played.
    // It must come before the menu opens to affect what that visit shows.
    void Clear(const std::string& stage) { DataStorage::currentData->stageResults[stage] = {60}; }

    bool Shows(const std::string& name) {
        // A path that doesn't exist counts as not shown. A misspelt name would therefore satisfy
        // an EXPECT_FALSE, which is why a path is best also seen to be true somewhere.
        const Ref<SceneObject> found = World::Find("Main Menu")->Find(name);
        return found && found->IsActiveInHierarchy();
    }

    // Bound once, when the fixture is built, so it follows the save that is current at that
    // moment.
    SaveDataSecure& save = *DataStorage::currentData;
};

}  // namespace

TEST_F(MainMenu, OpeningSettlesTheFirstRunAndShowsTodaysNewsOnce) {
    Open();
    EXPECT_TRUE(save.prologueDone);
    EXPECT_TRUE(save.annShown);
    EXPECT_THAT(save.conversationsWatched, testing::IsSupersetOf({"Prologue", "Prologue 2", "Prologue 3"}));
    // Open has already closed the first sights, so the news is not among the windows that
    // CloseFirstSights dismisses.
    EXPECT_TRUE(Shows("Windows/Announcement Window"));
    EXPECT_TRUE(Shows("Top Bar/Coupon/Coupon Alert"));
    EXPECT_EQ(World::Find("Player ID")->GetComponent<InputField>()->Text(), "-");
    // The first steps wait for the news to close.
    EXPECT_FALSE(Shows("Tutorials/First Steps Tutorial"));
    game.Tap("Announcement Window/OK");
    game.Run(1.5);
    EXPECT_TRUE(Shows("Tutorials/First Steps Tutorial"));

    // Each of these settles something the first visit showed or left open: the coupon alert, the
    // "-" in place of a player id, and the update window.
    save.redeemedCoupons.push_back("WELCOME");
    save.playfabId = "7C1D3F5A9E204B68";
    DataStorage::needUpdate = true;
    Open();
    EXPECT_FALSE(Shows("Windows/Announcement Window"));
    EXPECT_FALSE(Shows("Top Bar/Coupon/Coupon Alert"));
    EXPECT_EQ(World::Find("Player ID")->GetComponent<InputField>()->Text(), "7C1D3F5A9E204B68");
    EXPECT_TRUE(Shows("Windows/Update Window"));
    EXPECT_THAT(World::Find("Change Log")->GetComponent<Label>()->Text(), testing::StartsWith("v1.9.0\n"));
    // The flag is used up by showing the window, so a later visit won't show the update again.
    EXPECT_FALSE(DataStorage::needUpdate);
}

TEST_F(MainMenu, LeadsToTheGachaBeforeTheLodgeAndTheLodgeBeforeAReview) {
    // With the news already marked as shown, no announcement holds the guides back.
    save.annShown = true;
    // These stages make the gacha guide, the lodge guide and the review all due at once. Each
    // visit then settles one of them, which reveals the next in order.
    Clear("1-1");
    Clear("1-3");
    Clear("1-4");
    Open();
    EXPECT_TRUE(Shows("Tutorials/Gacha Tutorial"));
    EXPECT_FALSE(Shows("Tutorials/Lodge Tutorial"));

    save.firstGacha = true;
    Open();
    EXPECT_TRUE(Shows("Tutorials/Lodge Tutorial"));
    EXPECT_FALSE(Shows("Windows/Review Window"));

    // The lodge guide counts as done once its opening conversation has been watched, not when the
    // lodge has been entered.
    save.conversationsWatched.push_back("Lodge Opening");
    Open();
    EXPECT_TRUE(Shows("Windows/Review Window"));
    EXPECT_TRUE(save.reviewAsked);
    EXPECT_FALSE(Shows("Tutorials/First Steps Tutorial"));
}

TEST_F(MainMenu, AGuideWaitsForTheOffersThatOpenedByThemselvesToClose) {
    save.annShown = true;
    for (const char* stage : {"1-1", "1-2", "1-3", "1-4"}) Clear(stage);
    // Arrive instead of Open, because the offers have to stay up for the guide to wait behind
    // them.
    Arrive();
    // An assertion that stops the test: without an open offer, the missing guide below would prove
    // nothing.
    ASSERT_TRUE(ShowsAFirstSight()) << "the first menu after 1-4 shows an offer at its first sight";
    // Longer than the guide needs when nothing is in its way, so its absence is due to the offer
    // and not to a delay.
    game.Run(2);
    EXPECT_FALSE(Shows("Tutorials/Gacha Tutorial")) << "the guide would stand over the offer";
    Journeys::CloseFirstSights(game);
    game.Run(0.5);
    EXPECT_FALSE(ShowsAFirstSight());
    EXPECT_TRUE(Shows("Tutorials/Gacha Tutorial"));
}

TEST_F(MainMenu, ANewDayRefreshesAnOpenMenuAndOnlyMarksItElsewhere) {
    Open();
    Open("Lodge");
    game.SkipTime(TimeSpan::FromHours(13));
    // Skipping the clock isn't enough by itself. The online time has to be read again for the new
    // date to be noticed.
    OnlineTime::RefreshTime(15);
    game.Run(1);
    // Away from the menu the new day is just remembered. No message interrupts the lodge.
    EXPECT_TRUE(MenuController::dayChanged);
    EXPECT_FALSE(game.Sees("Date changed. The scene will refresh"));

    Open();
    // Opening the menu uses up the mark, so the next change of day is judged afresh.
    EXPECT_FALSE(MenuController::dayChanged);
    // A full day changes the date whatever the hour is now.
    game.SkipTime(TimeSpan::FromHours(24));
    OnlineTime::RefreshTime(15);
    game.Run(1);
    EXPECT_TRUE(game.Sees("Date changed. The scene will refresh"));
}

TEST_F(MainMenu, TheLodgeAndTheRoguelikeOpenAfterTheirIntroductionsAndStraightAwayOnceWatched) {
    save.annShown = true;
    Clear("1-1");
    // The first name is the button to tap and the second the scene it leads to, though both rows
    // happen to use the same word for the two.
    for (const auto& [door, place] : {std::pair{"Lodge", "Lodge"}, {"Roguelike", "Roguelike"}}) {
        for (int visit = 0; visit < 2; ++visit) {
            Open();
            game.Tap(door);
            game.RunUntil("the door to open", [] { return !UIFunctions::IsLoading(); }, 5);
            game.Step();
            game.RunUntil("the next scene", [] { return Scenes::ActiveName() != "Character Select"; });
            // The first visit passes through the Dialogue scene. Skipping the conversation records
            // it as watched, which is why the second visit reaches the place directly.
            if (visit == 0) {
                EXPECT_EQ(Scenes::ActiveName(), "Dialogue") << door;
                game.Run(1);
                Journeys::SkipConversation(game);
            }
            game.RunUntil(place, [&] { return Scenes::ActiveName() == place && !UIFunctions::IsLoading(); });
        }
    }
    EXPECT_THAT(save.conversationsWatched, testing::IsSupersetOf({"Lodge Opening", "RGL Intro"}));
}

TEST_F(MainMenu, ThePassPaysTheFreeRanksReachedOnce) {
    save.annShown = true;
    Clear("1-1");
    // 650 points cover ranks 1 and 2 with 600 and leave 50 of the 300 that the next rank needs,
    // hence "Rank 2" and "50/300" below.
    Inventory::AddItem(BearPassWindow::pointItemId, 650);
    Open();
    game.Tap("Pass");
    game.Run(0.5);
    EXPECT_TRUE(game.Sees("Rank 2"));
    EXPECT_TRUE(game.Sees("50/300"));
    game.ExpectTidyText();
    game.Screenshot("shell/pass");
    // The milestone beside the tracks, rank 10's 60 muffins, shows its item up close as a row's slot does.
    game.Tap(World::Find("Pass Window")
                 ->Find("Frame/Body/Page/Tracks/Milestone/Free Spot")
                 ->GetComponentInChildren<ItemSlotPref>()
                 ->Self());
    game.Run(0.5);
    EXPECT_TRUE(game.CanTap("Item Details Window/Frame/Close"));
    game.Screenshot("shell/pass milestone details");
    game.Tap("Item Details Window/Frame/Close");
    game.Run(0.5);
    // Read just before claiming, so the later comparison measures the claim alone.
    const int gold = DataStorage::GetGold();
    // A free player is first shown what the elite pass would add.
    game.Tap("Pass Window/Claim");
    game.Run(0.5);
    EXPECT_TRUE(game.Sees("The elite pass would add"));
    game.ExpectTidyText();
    game.Screenshot("shell/pass claim prompt");
    game.Tap("Pass Claim Prompt/Claim");
    game.Run(1);
    game.Tap("Items Earned/OK");
    game.Run(0.5);
    // Ranks 1 and 2 of the table: 500 gold and 5 of the first quivlet.
    EXPECT_EQ(DataStorage::GetGold(), gold + 500);
    // The save keeps the rank up to which the free track has been claimed. Having caught up with
    // the rank reached, the button can't be tapped and nothing is paid twice.
    EXPECT_EQ(save.bearPassSave.claim1, 2);
    EXPECT_FALSE(game.CanTap("Pass Window/Claim"));
}

TEST_F(MainMenu, ABoughtSpecialPassOpensTheEliteTrackAndGivesItsPoints) {
    save.annShown = true;
    Clear("1-1");
    Open();
    game.Tap("Pass");
    game.Run(0.5);
    EXPECT_TRUE(game.Sees("Rank 0"));
    // Calls the purchase's outcome directly, without a store. The 2 is stored as bpType and stands
    // for the special pass of this test.
    UIFunctions::BuyBP(2);
    game.Run(1);
    // The rewards come in a fixed order: an earned-items window, the outfit full screen, then
    // another earned-items window. Each has to be closed before the next can be tapped.
    game.Tap("Items Earned/OK");
    // The special reward is an outfit, which shows itself whole.
    game.Run(0.5);
    game.Tap("Full Screen Skin/Close");
    game.Run(0.5);
    game.Tap("Items Earned/OK");
    game.Run(0.5);
    EXPECT_EQ(save.bearPassSave.bpType, 2);
    EXPECT_EQ(Inventory::GetItemQty("vazad_snow"), 1);
    EXPECT_TRUE(game.Sees("Rank 10"));
    // The search skips inactive objects, so a lock that is merely switched off counts as gone.
    // Finding none gives an empty reference, which reads as false.
    EXPECT_FALSE(
        World::Find("Pass Window")->Find("Frame/Body/Page/Tracks/Ranks")->Search(Inactive::skip, [](SceneObject& o) {
            return o.Name() == "Elite Lock";
        }));
    // This player already owns the elite track, so the claim goes through without the prompt that
    // a free player sees.
    game.Tap("Pass Window/Claim");
    game.Run(1);
    EXPECT_EQ(save.bearPassSave.claim2, 10);
}

TEST_F(MainMenu, TheMonthlyMuffinsPayOnceADayWhileTheTermRuns) {
    save.annShown = true;
    Clear("1-1");
    Open();
    EXPECT_TRUE(game.Sees(std::to_string(save.gold)));
    const int muffins = save.muffin;
    UIFunctions::BuyMonthlyMuffins();
    game.Run(0.2);
    // Buying pays the first day at once, so 29 days are left when the first reward appears.
    EXPECT_TRUE(game.Sees("Monthly Muffins Reward (Left: 29D)"));
    game.Run(1);
    game.Tap("Items Earned/OK");
    game.Run(0.5);
    EXPECT_EQ(save.muffin, muffins + 20);
    EXPECT_TRUE(game.Sees(std::to_string(muffins + 20)));

    Open();
    // A second visit on the same day pays nothing, so the total stays at 20 above the start.
    EXPECT_EQ(save.muffin, muffins + 20);
    // The new day is found after the menu opened, and the menu opens again.
    game.SkipTime(TimeSpan::FromHours(24));
    Open();
    game.Tap("Message/OK");
    // Waits first for the loading to begin. Waiting straight away for it to end would succeed at
    // once, before the menu had started to reload.
    game.RunUntil("the menu again", [] { return UIFunctions::IsLoading(); });
    game.RunUntil("the menu again", [] { return !UIFunctions::IsLoading(); });
    game.Run(1);
    game.Tap("Items Earned/OK");
    game.Run(0.5);
    // Two paid days of 20 muffins each, measured from the count before the purchase.
    EXPECT_EQ(save.muffin, muffins + 40);
}

TEST_F(MainMenu, APaidOfferAndTheStarterPackOpenTheirWindowsTheFirstTimeTheyAreSeenAndThePackEndsAfterAWeek) {
    save.annShown = true;
    Clear("1-1");
    Clear("1-2");
    // Arrive keeps the windows that opened by themselves, which are what this test looks at.
    Arrive();
    EXPECT_TRUE(Shows("Windows/Offers/Offer Windows/Offer Window trailblazer_pack"));
    game.Screenshot("shell/offer at first sight");
    EXPECT_TRUE(save.offersShownDate.Contains("trailblazer_pack"));
    EXPECT_FALSE(Shows("Windows/Offers/Offer Windows/Offer Window free_daily_tea"))
        << "a free offer waits behind the door";
    // The free offer isn't recorded as seen either, since its window hasn't been shown.
    EXPECT_FALSE(save.offersShownDate.Contains("free_daily_tea"));
    EXPECT_TRUE(Shows("Windows/Starter Pack Window"));
    const DateTime firstSight = save.firstOfferStart;
    // The pack's week starts when its window is first seen, so the stored start must be a few
    // seconds old at most.
    EXPECT_LT((DateTime::Now() - firstSight).TotalSeconds(), 5);
    game.Screenshot("menu first sights");

    Arrive();
    EXPECT_FALSE(Shows("Windows/Offers/Offer Windows/Offer Window trailblazer_pack"));
    EXPECT_FALSE(Shows("Windows/Starter Pack Window"));
    EXPECT_TRUE(Shows("Right Dock/Starter Pack"));
    // A second visit leaves the start alone. If it were written again, each visit would extend the
    // week.
    EXPECT_EQ(save.firstOfferStart, firstSight);

    // The week runs on the device's clock, and once it is over the pack never comes back.
    game.SkipTime(TimeSpan::FromHours(167));
    game.Run(1.5);
    EXPECT_TRUE(Shows("Right Dock/Starter Pack"));
    // A week is 168 hours. After 167 of them, less the seconds this test has already run, the door
    // shows 0 days and 59 minutes.
    const std::string left = World::Find("Starter Pack Door")->At("Words/Time Left").GetComponent<Label>()->Text();
    EXPECT_TRUE(left.starts_with("0D 0:59:")) << left;
    game.SkipTime(TimeSpan::FromHours(1));
    game.Run(1.5);
    EXPECT_FALSE(Shows("Right Dock/Starter Pack"));
    // The largest date marks a pack that is over. The visit that follows must not take it for a
    // pack that hasn't started and begin a new week.
    EXPECT_EQ(save.firstOfferStart, DateTime::Max());
    Arrive();
    EXPECT_FALSE(Shows("Right Dock/Starter Pack"));
    EXPECT_FALSE(Shows("Windows/Starter Pack Window"));
}

TEST_F(MainMenu, TheMuffinShopSellsTheMonthlyMuffinsAgainOnlyInTheTermsLastWeek) {
    save.annShown = true;
    Clear("1-1");
    Open();
    game.Tap("Muffin Shop");
    game.Run(0.5);
    const Ref<Button> buy =
        World::Find("Muffin Shop Window")->At("Frame/Body/Page/Gold Head/Monthly Muffins").GetComponent<Button>();
    const Ref<Label> left = World::Find("Muffin Shop Window")
                                ->At("Frame/Body/Page/Gold Head/Monthly Muffins/Words/Days Left")
                                .GetComponent<Label>();
    struct Case {
        TimeSpan term;
        bool sold;
        std::string text;
    };
    // The limit lies just under seven days: exactly 7 days still blocks a purchase, while 6 days
    // and 23 hours allows it. Days are rounded down, so 12.5 days reads "12D Left", and no term at
    // all shows no text.
    for (const Case& term : {Case{TimeSpan(), true, ""}, Case{TimeSpan::FromDays(7), false, "7D Left"},
                             Case{TimeSpan::FromDays(7) - TimeSpan::FromHours(1), true, "6D Left"},
                             Case{TimeSpan::FromDays(12.5), false, "12D Left"}}) {
        save.monthlyMuffins.expire = term.term == TimeSpan() ? DateTime::Min() : save.onlineTime + term.term;
        // Today's reward is marked as taken, so the check below has none to give and no reward
        // window covers the shop.
        save.monthlyMuffins.lastClaim = save.onlineTime;
        // The check also refreshes the open shop: the button and label are read right after it,
        // with no frame in between.
        MonthlyMuffinsSystem::CheckClaim();
        EXPECT_EQ(buy->IsInteractable(), term.sold) << term.text;
        EXPECT_EQ(left->Text(), term.text);
        EXPECT_EQ(left->Self().IsActive(), !term.text.empty());
    }
}
