/*
 * Checks the game's clock, which takes its time from a server, writes it into the saved time and
 * raises day, week and month events from the difference between the two. The fixture links the
 * clock to its own members and gathers events, messages and callbacks in one list, so their order
 * can be compared. A request is answered only when the game is stepped. The last tests cover date
 * windows that open and close by this clock.
 */
#include "data/tables/SHVSerializerDefaultLit.h"
#include "data/time/ExpireBase.h"
#include "data/time/OnlineTime.h"
#include "service/Service.h"
#include "support/Game.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// The clock alone, with the test in the place of the save and the pop-ups.
class ServerClock : public BareGameTest {
protected:
    ServerClock() {
        OnlineTime::OnRun();
        OnlineTime::links = {
            .savedTime = [this] { return hasRecord ? &saved : nullptr; },
            .isTester = [this] { return isTester; },
            .setPending = [this](const std::string&, bool pending) { heard.push_back(pending ? "busy" : "idle"); },
            .showMessage = [this](const std::string& text) { heard.push_back(text); }};
        OnlineTime::OnDayChange.SubscribeForever([this] { heard.push_back("day"); });
        OnlineTime::OnWeekChange.SubscribeForever([this] { heard.push_back("week"); });
        OnlineTime::OnMonthChange.SubscribeForever([this] { heard.push_back("month"); });
    }

    // Game time is seven hours ahead of UTC: midnight on 11 March is sent as 17:00 on 10 March.
    void SetServerTime(DateTime gameTime) { game.GetService().SetUtcNow(gameTime.AddHours(-7)); }

    void SyncAt(DateTime gameTime) {
        SetServerTime(gameTime);
        OnlineTime::RefreshTime(15);
        game.Step();
    }

    void Force(const std::string& name, bool loading) {
        const auto hear = [this, name](bool success) { heard.push_back(name + (success ? " ok" : " failed")); };
        OnlineTime::GetTimeForce(nullptr, hear, loading, 7);
    }

    DateTime saved;
    bool hasRecord = true;
    bool isTester = false;
    std::vector<std::string> heard;
};

TEST_F(ServerClock, EachPeriodChangesOnceASync) {
    const std::tuple<DateTime, DateTime, std::vector<std::string>> cases[] = {
        {{2024, 3, 10, 23, 59}, {2024, 3, 11, 0, 1}, {"day", "week"}},
        {{2024, 3, 31, 23, 59}, {2024, 4, 1}, {"day", "week", "month"}},
        {{2024, 12, 31}, {2025, 1, 1}, {"day", "month"}},
        {{2024, 3, 11}, {2024, 3, 14}, {"day"}},
        {{2024, 3, 11}, {2024, 3, 11, 23, 59}, {}},
        {{2025, 1, 1}, {2024, 12, 1}, {}},
        {DateTime::Min(), {2024, 4, 1}, {}}};
    for (const auto& [before, now, changes] : cases) {
        saved = before;
        heard.clear();
        SyncAt(now);
        // The sync has stored the new time already, so a further check must not raise the events
        // again.
        OnlineTime::CheckTimeChange();
        EXPECT_EQ(heard, changes) << now.ToString();
        EXPECT_EQ(saved, now);
    }
}

TEST_F(ServerClock, RunsOnRealTimeOnceSyncedUnlessForATester) {
    EXPECT_EQ(OnlineTime::Time(), DateTime::Max());
    EXPECT_EQ(OnlineTime::MaxTime(), DateTime::Max());
    saved = DateTime(2024, 1, 1);
    EXPECT_EQ(OnlineTime::SoftTime(), saved);
    EXPECT_EQ(OnlineTime::MaxTime(), Install::DefaultDate().AddHours(7));

    SyncAt({2024, 1, 1, 23, 59});
    // Neither a changed device clock nor a stopped time scale may move the synced time: 90 seconds
    // after 23:59 it is 00:00:30.
    game.GetInstall().DeviceClock().SetUtcNow({2030, 1, 1});
    Time::SetScale(0);
    game.Run(90);
    EXPECT_NEAR((OnlineTime::Time() - DateTime(2024, 1, 2, 0, 0, 30)).TotalSeconds(), 0, 0.001);
    EXPECT_EQ(OnlineTime::LocalTime(), OnlineTime::Time());
    // Midnight has passed, but without another sync no day change is raised.
    EXPECT_THAT(heard, IsEmpty());

    isTester = true;
    SyncAt({2024, 1, 3});
    EXPECT_EQ(saved.Year(), 2030);
}

TEST_F(ServerClock, ASceneLoadSyncsAndTheAnswerWaitsForARecord) {
    hasRecord = false;
    game.WriteAsset("scenes/Empty.xml", "<Scene />");
    Scenes::Load("Empty");
    game.Run(20);
    // The answer is held back for as long as there is no record to write it to.
    EXPECT_EQ(OnlineTime::SyncedTime(), DateTime::Min());
    hasRecord = true;
    game.Step();
    EXPECT_EQ(saved, Install::DefaultDate().AddHours(7));
}

TEST_F(ServerClock, ForcedSyncsShareARequestAndAreAnsweredBeforeTheChanges) {
    saved = DateTime(2024, 3, 12);
    SetServerTime({2024, 3, 13});
    Force("first", true);
    auto window = std::make_unique<Object>();
    OnlineTime::GetTimeForce(*window, [&](bool) { heard.push_back("closed window"); }, false, 7);
    // The window is gone before the answer comes, so its callback must be left out while the other
    // two are still called.
    window.reset();
    Force("second", true);
    game.Step();
    EXPECT_THAT(heard, ElementsAre("busy", "busy", "first ok", "idle", "second ok", "idle", "day"));
    EXPECT_EQ(game.GetService().RequestCount("/time"), 1);
}

TEST_F(ServerClock, ACallbackThatForcesAnotherSyncGetsARequestOfItsOwn) {
    OnlineTime::GetTimeForce(nullptr, [&](bool) { Force("inner", true); }, false, 7);
    game.Step();
    // The first request is over when the inner call is made, so that call cannot share its answer
    // and waits for the next step.
    EXPECT_THAT(heard, ElementsAre("busy"));
    game.Step();
    EXPECT_THAT(heard, ElementsAre("busy", "inner ok", "idle"));
    EXPECT_EQ(game.GetService().RequestCount("/time"), 2);
}

TEST_F(ServerClock, EveryKindOfFailureEndsTheRequestAndChangesNothing) {
    using enum Service::Fault;
    for (const char* line : {"time: HTTP Error: ", "time Error: Timeout", "no readable date"}) game.errors.Expect(line);
    game.errors.Allow("local://time Error: ");
    for (const Service::Fault fault : {down, fail, rubbish, hang}) {
        game.GetService().SetFault(fault);
        heard.clear();
        Force("sync", true);
        // Slightly longer than the 7 that Force passes as the limit, which a request that hangs
        // needs in order to fail.
        game.Run(7.1);
        EXPECT_THAT(heard, ElementsAre("busy", "sync failed", "idle", "Can't connect to server")) << EnumName(fault);
        EXPECT_EQ(saved, DateTime::Min());
    }
    game.GetService().SetFault(none);
    SyncAt({2024, 1, 1});
    EXPECT_EQ(saved, DateTime(2024, 1, 1));
}

TEST_F(ServerClock, WindowsOpenAtASyncAndLastThroughTheirLastDay) {
    const ExpireBase may{.start = {2024, 5, 1}, .expire = {2024, 5, 31}};
    EXPECT_TRUE(ExpireBase().Check());
    EXPECT_FALSE(ExpireBase{.expire = DateTime(2999, 1, 1)}.Check());

    SyncAt({2024, 4, 30, 23, 59, 59});
    // The clock now stands a second into 1 May, yet the window stays closed until the next sync.
    game.Run(2);
    EXPECT_FALSE(may.Check());
    SyncAt({2024, 5, 30, 21, 56, 1});
    // The last day counts in full, so the end is 1 June at 0:00. From 21:56:01 on 30 May that is 1
    // day, 2 hours, 3 minutes and 59 seconds, and the seconds are dropped.
    EXPECT_EQ(may.GetTimeLeftText(), "1D 2H 3m");
    SyncAt({2024, 6, 1});
    // The end itself is still inside the window; one step later it is closed.
    EXPECT_TRUE(may.Check());
    game.Step();
    EXPECT_FALSE(may.Check());
    SyncAt({2024, 6, 2, 2, 30});
    EXPECT_EQ(may.GetTimeLeftText(), "-1D -2H -30m");

    ExpireBase local = may;
    local.useLocalTime = true;
    // 17:00 UTC is midnight on 1 May in game time, so by the device clock the window has just
    // opened, although the synced time is past its end.
    game.GetInstall().DeviceClock().SetUtcNow({2024, 4, 30, 17});
    EXPECT_TRUE(local.Check());
}

namespace {

struct Sale {
    static void Describe(Type<Sale>& type) { ExpireBase::AddColumns(type, &Sale::expireBase); }

    ExpireBase expireBase;
};

}  // namespace

TEST(DateWindow, IsFilledByTheColumnsOfARow) {
    std::string id;
    const auto row =
        SHVSerializerDefaultLit().Process(Json::Parse(R"({"start": "", "expire": "5/31/2024"})"), TypeOf<Sale>(), id);
    const ExpireBase& window = static_cast<Sale*>(row.get())->expireBase;
    // An empty start cell means no lower bound, while the end is moved to the midnight after the
    // day given.
    EXPECT_EQ(window.start, DateTime::Min());
    EXPECT_EQ(window.GetExpire(), DateTime(2024, 6, 1));
}
