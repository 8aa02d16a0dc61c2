#include "platform/services/standins/StandInNotifications.h"
#include "support/Game.h"
#include "support/Install.h"

using NotificationsTest = BareGameTest;

TEST_F(NotificationsTest, EachComesOnceAtItsTimeUnlessReplacedOrCancelled) {
    StandInNotifications& notifications = Notifications::Use<StandInNotifications>();
    std::vector<std::string> shown;
    notifications.onShown.SubscribeForever([&](const LocalNotification& note) { shown.push_back(note.title); });
    const auto inMinutes = [](double minutes) { return DateTime::Now().AddMinutes(minutes); };

    // The channel is not registered yet, so nothing is scheduled and no id comes back.
    EXPECT_EQ(notifications.Schedule({.title = "Nowhere", .fireTime = inMinutes(1), .channel = "Plant"}), std::nullopt);
    notifications.RegisterChannel({"Plant", "Plant", "Notification for plants harvest time"});
    EXPECT_EQ(notifications.Schedule({.title = "Plant Ready", .fireTime = inMinutes(10), .channel = "Plant"}), 1);
    EXPECT_EQ(notifications.Schedule({.id = 7, .title = "Replaced", .fireTime = inMinutes(30), .channel = "Plant"}), 7);
    // The same id takes the place of the earlier note, so it fires at 5 minutes and nothing is
    // shown at 30.
    notifications.Schedule({.id = 7, .title = "Replacing", .fireTime = inMinutes(5), .channel = "Plant"});
    const std::optional<int> cancelled =
        notifications.Schedule({.title = "Cancelled", .fireTime = inMinutes(1), .channel = "Plant"});
    // Ids given out go on after the highest one used: 1, then the explicit 7, then 8.
    EXPECT_EQ(cancelled, 8);
    notifications.Cancel(*cancelled);
    // Cancelling an id that was never scheduled changes nothing.
    notifications.Cancel(99);
    EXPECT_EQ(notifications.Scheduled().size(), 2);

    game.Step();
    EXPECT_THAT(shown, testing::IsEmpty());
    game.GetInstall().DeviceClock().Advance(TimeSpan::FromMinutes(6));
    game.Step(2);
    EXPECT_THAT(shown, testing::ElementsAre("Replacing"));
    game.GetInstall().DeviceClock().Advance(TimeSpan::FromMinutes(30));
    game.Step(2);
    EXPECT_THAT(shown, testing::ElementsAre("Replacing", "Plant Ready"));
    EXPECT_THAT(notifications.Scheduled(), testing::IsEmpty());

    notifications.Schedule(
        {.title = "Daily", .fireTime = inMinutes(1), .channel = "Plant", .repeatInterval = TimeSpan::FromHours(24)});
    // Three firings fall due in this jump, at one minute past days 0, 1 and 2. They are shown as
    // one, and the next moves to a minute past day 3.
    game.GetInstall().DeviceClock().Advance(TimeSpan::FromDays(3));
    game.Step(3);
    EXPECT_THAT(shown, testing::ElementsAre("Replacing", "Plant Ready", "Daily"));
    ASSERT_EQ(notifications.Scheduled().size(), 1);
    EXPECT_GT(notifications.Scheduled()[0].fireTime, DateTime::Now());
    EXPECT_LT(notifications.Scheduled()[0].fireTime, DateTime::Now().AddDays(1));
}
