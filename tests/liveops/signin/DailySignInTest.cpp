/*
 * Checks the sign-in calendars, monthly and event, against a server clock that the test moves.
 * SyncAt sets the service's time and waits for the game to take it over; Open then spawns a fresh
 * window, which works from the sign-in state in the save. The order matters, as a calendar decides
 * on opening whether to show itself. Claims are judged by the save's counters, of which the
 * monthly and the event calendars have one each.
 */
#include "app/language/LanguageController.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "data/time/OnlineTime.h"
#include "liveops/signin/DailySignIn.h"
#include "liveops/signin/DailySignInData.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "progression/inventory/Inventory.h"
#include "service/Service.h"
#include "support/Game.h"

namespace {

/// A calendar window on the server's clock, which the test moves.
class SignInCalendar : public HubTest {
protected:
    SaveDataSecure& save = *DataStorage::currentData;

    /// At that hour of the game's day, which is UTC+7.
    void SyncAt(DateTime gameTime) {
        // The service takes UTC: 9:00 on 1 March is sent as 2:00 that day, and 0:10 on 5 March as
        // 17:10 on the 4th.
        game.GetService().SetUtcNow(gameTime.AddHours(-7));
        OnlineTime::RefreshTime(15);
        // The refresh does not finish within the call, so the game runs until the new day has
        // arrived. Only the day is compared, so a move within the same day is not waited for.
        game.RunUntil("the sync", [&] { return OnlineTime::SyncedTime().DayNumber() == gameTime.DayNumber(); }, 5);
    }

    /// The monthly calendar, or that of a row of "Daily Signin Data".
    Ref<DailySignIn> Open(const std::string& eventId = "") {
        // The earlier window is removed first, so a test can call this repeatedly. Handles to the
        // earlier calendar should not be used after that.
        if (window) window->Destroy();
        window = game.SpawnXml(fmt::format(
            R"(<Object template="templates/liveops/Sign-in Window"><DailySignIn eventID="{}" /></Object>)", eventId));
        game.Step();
        return window->GetComponent<DailySignIn>();
    }

    Ref<SceneObject> window;
};

}  // namespace

TEST_F(SignInCalendar, EachServerDayWithASignInPaysTheNextDayOfTheMonthOnce) {
    SyncAt({2027, 3, 1, 9});
    Ref<DailySignIn> calendar = Open();
    EXPECT_TRUE(window->IsActive());
    EXPECT_TRUE(calendar->Check());
    calendar->Claim();
    // The second claim on the same day must change nothing, so the count stays at 1.
    calendar->Claim();
    EXPECT_EQ(save.signInCount, 1);
    EXPECT_FALSE(calendar->Check());

    // Late on one day, then ten minutes into another, to catch a day boundary taken from UTC. The
    // 3rd and 4th are skipped, yet the claim on the 5th pays the third reward: the count follows
    // sign-ins, not dates.
    SyncAt({2027, 3, 2, 23, 50});
    EXPECT_TRUE(Open()->Check());
    Open()->Claim();
    SyncAt({2027, 3, 5, 0, 10});
    Open()->Claim();
    EXPECT_EQ(save.signInCount, 3);
    EXPECT_EQ(save.lastSignIn, OnlineTime::SyncedTime());

    // The last day of a month pays on that month's count; the first of the next starts it over.
    SyncAt({2027, 3, 31, 12});
    Open()->Claim();
    EXPECT_EQ(save.signInCount, 4);
    SyncAt({2027, 4, 1, 1});
    calendar = Open();
    // The new month has set the count back to 0 before anything is claimed, so the claim pays the
    // first day.
    EXPECT_TRUE(calendar->Check());
    EXPECT_EQ(save.signInCount, 0);
    calendar->Claim();
    EXPECT_EQ(save.signInCount, 1);
}

TEST_F(SignInCalendar, ACalendarShowsItselfOnlyWithADayToClaimAndItsDoorStillOpensIt) {
    // Before the first sync nothing can be claimed: it waits, quietly, for its door.
    ASSERT_EQ(OnlineTime::SyncedTime(), DateTime::Min());
    Open();
    EXPECT_FALSE(window->IsActive());

    SyncAt({2027, 3, 1, 9});
    // With today claimed, a newly opened window stays hidden. Showing it by hand still works, but
    // without the claim button.
    Open()->Claim();
    EXPECT_EQ(save.signInCount, 1);
    Open();
    EXPECT_FALSE(window->IsActive());
    Transition::Show(*window);
    game.Run(0.5);
    EXPECT_TRUE(window->IsActive());
    EXPECT_FALSE(window->At("Frame/Body/Page/Top/Claim").IsActive());
}

TEST_F(SignInCalendar, DecemberToJanuaryStartsTheCountAgain) {
    // The month number falls from 12 to 1 here, so a test for a greater month would miss the
    // change.
    save.lastSignIn = {2027, 12, 31, 10};
    save.signInCount = 20;
    SyncAt({2028, 1, 1, 10});
    EXPECT_TRUE(Open()->Check());
    EXPECT_EQ(save.signInCount, 0);
}

TEST_F(SignInCalendar, ADayThatTheRowLeavesEmptyOrLacksOffersNothing) {
    SyncAt({2027, 5, 10, 10});
    const auto row = SHVAsset::Main().GetFromSheet<DailySignInData>("m5");
    // Empties the fourth day. The count is that of the days already paid, so a count of 3 points
    // at day 4 and offers nothing, while 2 points at day 3. A count of 30 still has day 31, and 31
    // has no day left.
    row->values["4"] = "";
    save.lastSignIn = {2027, 5, 9, 10};
    const struct {
        int count;
        bool claimable;
    } cases[] = {{2, true}, {3, false}, {30, true}, {31, false}};
    for (const auto& [count, claimable] : cases) {
        save.signInCount = count;
        const Ref<DailySignIn> calendar = Open();
        EXPECT_EQ(calendar->Check(), claimable) << count;
        calendar->Claim();
        EXPECT_EQ(save.signInCount, claimable ? count + 1 : count) << count;
        // A successful claim stamps today's date, which would block the next case, so the last
        // sign-in goes back to yesterday.
        save.lastSignIn = {2027, 5, 9, 10};
    }
}

TEST_F(SignInCalendar, ACalendarThatTheTableLacksIsLoggedAndHidden) {
    // Announced before the window opens, since the missing row is logged as an error. A claim on
    // such a calendar must leave the count alone.
    game.errors.Expect("Daily Signin Data has no calendar no_such_calendar");
    SyncAt({2027, 6, 10, 10});
    const Ref<DailySignIn> calendar = Open("no_such_calendar");
    EXPECT_FALSE(window->IsActive());
    calendar->Claim();
    EXPECT_EQ(save.eventSignInCount, 0);
}

TEST_F(SignInCalendar, AnotherEventsCalendarStartsAtItsFirstDay) {
    SyncAt({2027, 1, 10, 10});
    Open("honey_picnic")->Claim();
    SyncAt({2027, 1, 11, 10});
    Open("honey_picnic")->Claim();
    EXPECT_EQ(save.eventSignInCount, 2);
    // The event calendars share one counter, which belongs to the id stored beside it. Opening
    // another id starts it at 0, and so does coming back: the two claims made earlier for
    // honey_picnic are not remembered.
    EXPECT_TRUE(Open("m1")->Check());
    EXPECT_EQ(save.eventSignInId, "m1");
    EXPECT_EQ(save.eventSignInCount, 0);
    window->GetComponent<DailySignIn>()->Claim();
    EXPECT_EQ(save.eventSignInCount, 1);
    EXPECT_TRUE(Open("honey_picnic")->Check());
    EXPECT_EQ(save.eventSignInCount, 0);
    // The monthly count is apart from the events'.
    EXPECT_EQ(save.signInCount, 0);
}

TEST_F(SignInCalendar, TheRunningEventsCalendarShowsOnlyWhileItsEventIsOpen) {
    SyncAt({2027, 1, 10, 10});
    // The id "event" is a request for whichever event is running and is replaced by that event's
    // own id. With none running it stays "event" and the window hides.
    EXPECT_EQ(Open("event")->EventId(), "honey_picnic");
    EXPECT_TRUE(window->IsActive());
    // After the last event of the shipped table.
    SyncAt({2039, 2, 20, 10});
    EXPECT_EQ(Open("event")->EventId(), "event");
    EXPECT_FALSE(window->IsActive());
}

TEST_F(SignInCalendar, BothCalendarsReadTidilyInEveryLanguage) {
    // A day on which both calendars have something to claim, so both show themselves.
    SyncAt({2027, 1, 10, 10});
    const Ref<SceneObject> canvas = game.SpawnXml(R"(<Canvas name="Test Canvas" />)");
    for (const LanguageType language : EnumValues<LanguageType>()) {
        LanguageController::SetLanguage(language);
        for (const char* calendar : {"", "event"}) {
            const Ref<SceneObject> shown = game.SpawnXml(
                fmt::format(
                    R"(<Object template="templates/liveops/Sign-in Window"><DailySignIn eventID="{}" /></Object>)",
                    calendar),
                canvas);
            game.Run(0.6);
            SCOPED_TRACE(fmt::format("{} '{}'", EnumName(language), calendar));
            // The monthly calendar of January must reach a 31; the event's is recognised by its
            // title.
            EXPECT_TRUE(game.Sees(calendar[0] ? "Honey Picnic" : "31"));
            game.ExpectTidyText();
            // Removed at once, so that Sees cannot find the text of an earlier window in the next
            // round.
            shown->DestroyNow();
        }
    }
    LanguageController::SetLanguage(LanguageType::EN);
}
