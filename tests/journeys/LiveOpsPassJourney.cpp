/*
 * Follows quests, the pass, the sign-in calendars, stage tickets and daily muffins across the turn
 * of the game's day at 17:00 UTC. The tests claim through the interface, move the clock past the
 * turn, let the menu reopen, and then check what has started over and what has stayed. The helpers
 * drive the windows and expect the menu, or the window they name, to be in front; the results are
 * read from the save, the inventory and the quest data.
 */
#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/time/OnlineTime.h"
#include "liveops/pass/BearPassWindow.h"
#include "liveops/quests/QuestSystem.h"
#include "liveops/quests/QuestWindow.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "progression/inventory/Inventory.h"
#include "service/Service.h"
#include "stages/run/GameController.h"
#include "stages/run/StageSpawner.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

/// The quest window's entry titled so, among the shown copies.
Ref<SceneObject> QuestEntry(const std::string& title) {
    const Ref<SceneObject> list = World::Find("Quest Window")->Find("Frame/Body/Layout/Page/Quests/Viewport/Content");
    for (const Ref<SceneObject>& entry : list->Children()) {
        // Inactive copies may still carry an old title, so they are skipped before the text is
        // compared. Null is a result in its own right: one test uses it to show that a claimed
        // main quest has left the list.
        if (entry->IsActive() && entry->At("Words/Head/Title").GetComponent<Label>()->Text() == title) return entry;
    }
    return nullptr;
}

// Needs the quest window open on the tab that lists the quest. A missing entry fails with its
// title and leaves just this helper, so the caller carries on.
void ClaimQuest(Game& game, const std::string& title) {
    const Ref<SceneObject> entry = QuestEntry(title);
    ASSERT_TRUE(entry) << title;
    game.Tap(entry->At("Claim Button"));
    game.AwaitText("Quest Rewards");
    game.Run(1);
    game.Tap("Items Earned/OK");
    game.Run(0.5);
}

// Takes the quest's id, such as daily_warmup, and not the title shown in the window. The entry has
// to exist, as the result is used unchecked.
float Progress(const std::string& quest) {
    return QuestSystem::questsData.ValueOr(quest)->Progress();
}

bool Claimed(const std::string& quest) {
    return QuestSystem::questsData.ValueOr(quest)->Claimed();
}

/// Whether the menu's door is marked as having something to claim.
bool Marked(const std::string& door) {
    const Ref<SceneObject> found = World::Find("Right Dock/Live Doors/" + door);
    // The search also visits inactive objects, so the predicate has to ask for an active one
    // itself. A door that is not found counts as unmarked.
    return found &&
           found->Search(Inactive::include, [](SceneObject& o) { return o.Name().ends_with("Alert") && o.IsActive(); });
}

/// The menu, with the day's announcement read.
void ReachMenu(Game& game) {
    Journeys::ReachMenu(game);
    game.Run(1);
    // The announcement is optional here, since a later launch on the same day may find it already
    // read.
    if (game.CanTap("Announcement Window/OK")) game.Tap("Announcement Window/OK");
    game.Run(0.5);
}

/// Agrees to the refresh of a changed date and reads the new day's announcement on the menu.
void ReopenOnTheNewDay(Game& game, const std::string& screenshot) {
    // The caller has already moved the clock. Unlike in ReachMenu, the announcement is required:
    // if the new day brings none, the wait fails.
    game.RunUntil("the change of date", [&] { return game.Sees("Date changed. The scene will refresh"); });
    game.Screenshot(screenshot);
    game.Tap("Message/OK");
    game.RunUntil("the menu again", [] { return !UIFunctions::IsLoading(); });
    Journeys::AwaitScene(game, "Character Select");
    game.RunUntil("the announcement", [&] { return game.CanTap("Announcement Window/OK"); }, 5);
    game.Tap("Announcement Window/OK");
    game.Run(0.5);
}

void CloseCalendar(Game& game, const std::string& calendar) {
    game.Tap(calendar + "/Close");
    game.Run(0.5);
}

void OpenMonthlyByItsDoor(Game& game) {
    game.Tap("Live Doors/Sign-in");
    game.Run(0.6);
}

/// Claims the day of the calendar that has shown itself, or been opened, on top of the menu.
void ClaimDay(Game& game, const std::string& calendar) {
    // The calendar stays open after the reward is closed, so callers can check that the day cannot
    // be claimed twice before they close it.
    game.Tap(calendar + "/Claim");
    game.AwaitText("Daily Sign-in Reward");
    game.Run(1);
    game.Tap("Items Earned/OK");
    game.Run(0.6);
}

}  // namespace

// Spread over three launches, so that the won stage and then the claims have to survive a restart
// before the week is turned.
TEST(LiveOpsJourney, QuestsOfAWonStagePayTheirPointsTheDaysBarAndAPassRankAndStartOverOnMonday) {
    // Wednesday, the game's noon.
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::OpenFirstStage(game);
        Journeys::WinOnToTheMenu(game);
    }));

    ASSERT_TRUE(install.Launch([](Game& game) {
        ReachMenu(game);
        EXPECT_TRUE(Marked("Quests"));
        game.Tap("Live Doors/Quests");
        game.Run(0.6);
        game.ExpectTidyText();
        game.Screenshot("liveops/quests main");
        ClaimQuest(game, "First Step");
        EXPECT_TRUE(Claimed("main_first_step"));
        // A claimed main quest disappears from the list, while its claimed state stays readable
        // through its id.
        EXPECT_FALSE(QuestEntry("First Step"));

        game.Tap("Daily Tab");
        game.Run(0.4);
        game.Screenshot("liveops/quests daily");
        ClaimQuest(game, "Warm-Up");
        // The 25 points reach the first step of the bar but not the second, which the preview
        // below relies on.
        EXPECT_EQ(Inventory::GetItemQty(QuestWindow::dailyPointItemId), 25);
        EXPECT_TRUE(World::Find("Step 1/Ready")->IsActive());
        game.Tap("Step 1");
        game.AwaitText("Items Earned!");
        game.Run(1);
        game.Tap("Items Earned/OK");
        game.Run(0.5);
        // Steps are stored counting from zero, so Step 1 is kept as 0.
        EXPECT_THAT(DataStorage::currentData->claimedDaily, testing::ElementsAre(0));
        EXPECT_FALSE(World::Find("Step 1/Ready")->IsActive());
        // A step not reached only shows what it pays.
        const int gold = DataStorage::GetGold();
        // The preview opens the same window as a payment and closes with the same button;
        // unchanged gold shows that nothing was paid.
        game.Tap("Step 2");
        game.Run(0.6);
        game.Screenshot("liveops/quests step preview");
        game.Tap("Items Earned/OK");
        game.Run(0.5);
        EXPECT_EQ(DataStorage::GetGold(), gold);

        game.Tap("Weekly Tab");
        game.Run(0.4);
        ClaimQuest(game, "Week's Opener");
        // These 300 points come from the weekly quest and bring the pass to the Rank 1 expected
        // below.
        EXPECT_EQ(Inventory::GetItemQty(BearPassWindow::pointItemId), 300);
        game.Screenshot("liveops/quests weekly");
        game.Tap("Quest Window/Close");
        game.Run(0.5);

        game.Tap("Left Dock/Pass");
        game.Run(0.6);
        EXPECT_TRUE(game.Sees("Rank 1"));
        game.Screenshot("liveops/pass");
        // The ready rank itself claims; a free player first sees what the elite pass would add.
        game.Tap(
            World::Find("Pass Window")->Find("Frame/Body/Page/Tracks/Ranks/Viewport/Content/Free Track")->Child(0));
        game.AwaitText("The elite pass would add");
        game.Run(0.5);
        game.Screenshot("liveops/pass claim prompt");
        game.Tap("Pass Claim Prompt/Claim");
        game.AwaitText("Items Earned!");
        game.Run(1);
        game.Tap("Items Earned/OK");
        game.Run(0.5);
        // Holds the rank claimed on the free track, here the first.
        EXPECT_EQ(DataStorage::currentData->bearPassSave.claim1, 1);
        game.Tap("Buy Ranks");
        game.Run(0.6);
        game.ExpectTidyText();
        game.Screenshot("liveops/pass ranks to buy");
        game.Tap("Pass Rank Window/Close");
        game.Run(0.5);
    }));

    ASSERT_TRUE(install.Launch([&](Game& game) {
        ReachMenu(game);
        EXPECT_TRUE(Claimed("main_first_step"));
        EXPECT_TRUE(Claimed("daily_warmup"));
        EXPECT_TRUE(Claimed("weekly_warmup"));
        EXPECT_THAT(DataStorage::currentData->claimedDaily, testing::ElementsAre(0));
        EXPECT_EQ(DataStorage::currentData->bearPassSave.claim1, 1);
        EXPECT_EQ(Inventory::GetItemQty(BearPassWindow::pointItemId), 300);

        // The game's Monday begins at 17:00 UTC on Sunday.
        game.GetService().SetUtcNow(DateTime(2027, 1, 17, 17, 5));
        // 17:05 UTC on Sunday is 00:05 on Monday for the game, so the daily and the weekly quests
        // both have to start over.
        UIFunctions::ReloadScene();
        ReopenOnTheNewDay(game, "liveops/date changed");
        Journeys::CloseFirstSights(game);
        // Takes one claimed and one unclaimed quest of each kind, so progress that was never
        // cashed in has to be cleared as well.
        for (const char* quest : {"daily_warmup", "daily_kill", "weekly_warmup", "weekly_boss"}) {
            EXPECT_EQ(Progress(quest), 0) << quest;
            EXPECT_FALSE(Claimed(quest)) << quest;
        }
        // Main quests belong to no day or week, so this claim outlasts the reset.
        EXPECT_TRUE(Claimed("main_first_step"));
        EXPECT_TRUE(DataStorage::currentData->claimedDaily.empty());
        EXPECT_EQ(Inventory::GetItemQty(QuestWindow::dailyPointItemId), 0);
        game.Tap("Live Doors/Quests");
        game.Run(0.6);
        game.Tap("Weekly Tab");
        game.Run(0.4);
        EXPECT_TRUE(QuestEntry("Week's Opener"));
        EXPECT_TRUE(game.Sees("0/1"));
        game.Screenshot("liveops/quests after monday");
    }));
}

TEST(LiveOpsJourney, TheSignInCalendarsShowThemselvesAndPayOnceAServerDayAndAgainOnceTheGamesDayTurnsAtFivePmUtc) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::LeaveTitle(game);
        Journeys::AwaitScene(game, "Character Select");
        // Read through until the end of the test, across reloads of the scene, which relies on
        // currentData staying the same object.
        SaveDataSecure& save = *DataStorage::currentData;
        EXPECT_TRUE(Marked("Sign-in"));
        // Under the news, and the first steps of a new player, the running event's calendar and the month's have
        // shown themselves, the event's on top.
        game.Tap("Announcement Window/OK");
        Journeys::SkipGuide(game);
        ASSERT_TRUE(game.CanTap("Event Sign-in Window/Claim"));
        // The month's calendar is open as well but lies under the event's, so its button cannot be
        // reached yet.
        EXPECT_FALSE(game.CanTap("Sign-in Window/Claim"));
        EXPECT_TRUE(game.Sees("Honey Picnic"));
        game.ExpectTidyText();
        game.Screenshot("liveops/event sign-in pop-up");
        ClaimDay(game, "Event Sign-in Window");
        // The two calendars count separately: claiming the event's day leaves the month's count at
        // 0.
        EXPECT_EQ(save.eventSignInId, "honey_picnic");
        EXPECT_EQ(save.eventSignInCount, 1);
        EXPECT_EQ(save.signInCount, 0);
        CloseCalendar(game, "Event Sign-in Window");

        ASSERT_TRUE(game.CanTap("Sign-in Window/Claim"));
        game.ExpectTidyText();
        game.Screenshot("liveops/sign-in pop-up");
        const int quivlets = Inventory::GetItemQty("quivlet_t1");
        ClaimDay(game, "Sign-in Window");
        EXPECT_EQ(Inventory::GetItemQty("quivlet_t1"), quivlets + 5);
        EXPECT_EQ(save.signInCount, 1);
        // An exact comparison, which holds only if the synced time has not moved between the claim
        // and this line.
        EXPECT_EQ(save.lastSignIn, OnlineTime::SyncedTime());
        EXPECT_FALSE(game.CanTap("Sign-in Window/Claim"));
        CloseCalendar(game, "Sign-in Window");

        // The door still opens both, to be read once they are claimed.
        EXPECT_FALSE(Marked("Sign-in"));
        OpenMonthlyByItsDoor(game);
        EXPECT_FALSE(game.CanTap("Sign-in Window/Claim"));
        game.Screenshot("liveops/sign-in claimed");
        game.Tap("Sign-in Window/Frame/Body/Page/Top/Event Login");
        game.Run(0.6);
        EXPECT_TRUE(game.Sees("Honey Picnic"));
        EXPECT_FALSE(game.CanTap("Event Sign-in Window/Claim"));
        game.Screenshot("liveops/event sign-in");
        // The event's calendar was opened from the month's and lies on top, so it is closed first.
        CloseCalendar(game, "Event Sign-in Window");
        CloseCalendar(game, "Sign-in Window");

        // 05:00 UTC is the game's noon; its next day begins at 17:00 UTC. A calendar left unclaimed shows itself
        // again at every visit of that day.
        game.SkipTime(TimeSpan::FromHours(12) + TimeSpan::FromMinutes(5));
        // Twelve hours and five minutes after 05:00 UTC is 17:05. The scene is not reloaded by the
        // test here: the running menu has to notice the new day from the refreshed time.
        OnlineTime::RefreshTime(15);
        ReopenOnTheNewDay(game, "liveops/date changed at five");
        ASSERT_TRUE(game.CanTap("Event Sign-in Window/Close"));
        // Closed without claiming on purpose, so that the reload below has a calendar left to
        // show.
        CloseCalendar(game, "Event Sign-in Window");
        ClaimDay(game, "Sign-in Window");
        // Half a day after the first claim the count already goes from 1 to 2, because the game's
        // day decides and not a span of 24 hours.
        EXPECT_EQ(save.signInCount, 2);
        CloseCalendar(game, "Sign-in Window");

        UIFunctions::ReloadScene();
        game.RunUntil("the menu again", [] { return !UIFunctions::IsLoading(); });
        Journeys::AwaitScene(game, "Character Select");
        game.RunUntil("the event's calendar", [&] { return game.CanTap("Event Sign-in Window/Claim"); }, 3);
        // The paths are given in full and the active state is read directly: the unclaimed event
        // calendar has come back, the claimed monthly one has not.
        EXPECT_TRUE(World::Find("Main Menu/Windows/Event Sign-in Window")->IsActive());
        EXPECT_FALSE(World::Find("Main Menu/Windows/Sign-in Window")->IsActive());
        game.Screenshot("liveops/event sign-in pop-up again");
        CloseCalendar(game, "Event Sign-in Window");
        // The event's day is still unclaimed, yet the door carries no mark; the month's claim is
        // enough to clear it.
        EXPECT_FALSE(Marked("Sign-in"));
        OpenMonthlyByItsDoor(game);
        EXPECT_FALSE(game.CanTap("Sign-in Window/Claim"));
        EXPECT_EQ(save.signInCount, 2);
        EXPECT_EQ(save.eventSignInCount, 1);
        game.Screenshot("liveops/sign-in next day claimed");
    }));
}

namespace {

/// From the menu through the blueprint chapter into its first stage, won, and back to the menu.
void WinTheFirstBlueprintStage(Game& game) {
    game.Tap("Main Menu/Play");
    game.Run(0.5);
    game.Tap("Stage Select Window/Chapters/Viewport/Content/Blueprints");
    game.Run(0.5);
    game.Tap(Journeys::StageButton("DST-1"));
    Journeys::AwaitStageDetail(game, "DST-1");
    game.Run(0.5);
    // The detail offers the next difficulty after a clear.
    game.Tap("Stage Detail/Frame/Body/Page/Info/Difficulties/Easy");
    game.Tap("Stage Detail/Start");
    Journeys::AwaitScene(game, "Main");
    // Stops on a defeat too, so a lost fight fails at the check below and does not use up the
    // whole wait.
    game.RunUntil(
        "the win",
        [&] {
            Journeys::FightOn(game);
            return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing();
        },
        400);
    ASSERT_TRUE(GameController::instance->IsWinShowing());
    game.RunUntil("the results", [&] { return game.CanTap("Win Window/Frame/Body/Answers/Main Menu"); }, 20);
    game.Tap("Win Window/Frame/Body/Answers/Main Menu");
    Journeys::AwaitScene(game, "Character Select");
}

/// Taps the menu's door of the day's muffins, which is marked while they wait; true when it paid them.
bool ClaimTheDailyMuffins(Game& game) {
    // The mark is read before the tap, because the tap clears it. Whether the muffins were paid is
    // told by the reward window, and the two answers have to agree.
    const Ref<SceneObject> mark = World::Find("Left Dock/Daily Muffin/Daily Muffin Alert");
    const bool marked = mark->IsActive();
    const int muffins = DataStorage::currentData->muffin;
    game.Tap("Left Dock/Daily Muffin");
    game.Run(0.6);
    const bool paid = game.CanTap("Items Earned/OK");
    EXPECT_EQ(marked, paid);
    // Holds in both cases: after a payment the mark has gone out, and without one it was never
    // lit.
    EXPECT_FALSE(mark->IsActive());
    if (!paid) return false;
    game.Tap("Items Earned/OK");
    game.Run(0.5);
    EXPECT_EQ(DataStorage::currentData->muffin, muffins + UIFunctions::dailyMuffins);
    return true;
}

// Callers win a stage first, so that the quest is ready to claim. The quest window is closed again
// and the menu is left in front.
void ClaimTheWarmUp(Game& game) {
    game.Tap("Live Doors/Quests");
    game.Run(0.6);
    game.Tap("Daily Tab");
    game.Run(0.4);
    ClaimQuest(game, "Warm-Up");
    game.Tap("Quest Window/Close");
    game.Run(0.5);
}

}  // namespace

TEST(LiveOpsJourney, SpentTicketsAndTheDaysMuffinsComeBackWithTheNewsOnceWhenTheGamesDayTurnsAtFivePmUtc) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        ReachMenu(game);
        SaveDataSecure& save = *DataStorage::currentData;
        // The count is checked before each fight, 3, then 2, then 1, so a win that costs no ticket
        // or two of them stops the test at once.
        for (int tickets = 3; tickets > 0; --tickets) {
            ASSERT_EQ(save.energyBlueprint, tickets);
            WinTheFirstBlueprintStage(game);
        }
        EXPECT_EQ(save.energyBlueprint, 0);
        game.Tap("Main Menu/Play");
        game.Run(0.5);
        // With no tickets left, the chapter is tapped through the cover laid over it, which
        // answers with a message.
        game.Tap("Stage Select Window/Chapters/Viewport/Content/Blueprints/Out Of Tickets");
        game.AwaitText("You are out of tickets for today. They come back tomorrow.");
        game.Run(0.4);
        game.ExpectTidyText();
        game.Screenshot("liveops/out of tickets");
        game.Tap("Message/OK");
        game.Tap("Stage Select Window/Close");
        game.Run(0.5);

        EXPECT_TRUE(ClaimTheDailyMuffins(game));
        // The second tap on the same day has to find the door unmarked and pay nothing.
        EXPECT_FALSE(ClaimTheDailyMuffins(game));
        ClaimTheWarmUp(game);
        // Three stages were won, but the quest pays its 25 points once.
        EXPECT_EQ(Inventory::GetItemQty(QuestWindow::dailyPointItemId), 25);

        game.SkipTime(TimeSpan::FromHours(12) + TimeSpan::FromMinutes(5));
        OnlineTime::RefreshTime(15);
        ReopenOnTheNewDay(game, "liveops/date changed for tickets");
        game.Screenshot("liveops/the new day's muffins");
        // Tickets go from 0 back to 3, the day's points are gone and the muffins count as not yet
        // taken. This is read before anything is spent or claimed on the new day.
        EXPECT_EQ(save.energyBlueprint, 3);
        EXPECT_EQ(Inventory::GetItemQty(QuestWindow::dailyPointItemId), 0);
        EXPECT_FALSE(save.muffinDaily);
        game.Tap("Main Menu/Play");
        game.Run(0.5);
        game.Tap("Stage Select Window/Chapters/Viewport/Content/Blueprints");
        game.Run(0.5);
        EXPECT_FALSE(game.Sees("You are out of tickets for today. They come back tomorrow."));
        // Each won stage of the chapter opens the next.
        EXPECT_TRUE(game.CanTap(Journeys::StageButton("DST-2")));
        game.Screenshot("liveops/tickets back");
        game.Tap("Stage Select Window/Close");
        game.Run(0.5);
        EXPECT_TRUE(ClaimTheDailyMuffins(game));
        WinTheFirstBlueprintStage(game);
        // One win on the new day takes one of the three tickets, which gives the reload below a
        // number that a second refill would change.
        EXPECT_EQ(save.energyBlueprint, 2);
        ClaimTheWarmUp(game);

        // Once only: the same day takes nothing back and pays nothing again.
        UIFunctions::ReloadScene();
        game.RunUntil("the menu again", [] { return !UIFunctions::IsLoading(); });
        Journeys::AwaitScene(game, "Character Select");
        game.Run(1);
        EXPECT_FALSE(game.CanTap("Announcement Window/OK"));
        EXPECT_FALSE(game.Sees("Date changed. The scene will refresh"));
        EXPECT_EQ(Inventory::GetItemQty(QuestWindow::dailyPointItemId), 25);
        EXPECT_FALSE(ClaimTheDailyMuffins(game));
        EXPECT_EQ(save.energyBlueprint, 2);
    }));
}
