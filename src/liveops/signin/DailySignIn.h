#pragma once

#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Button;
class Image;
class Label;
struct DailySignInData;
struct GameEventData;

/// A sign-in calendar: each server day on which the player opens it pays the next day of its row, the monthly one
/// starting again every month and an event's again for every other event.
class DailySignIn final : public Component {
public:
    static void Describe(Type<DailySignIn>& type);

    /// Loads the row, redraws the days and tells whether a sign-in can be claimed now.
    bool Check();
    /// Claims today's sign-in.
    void Claim();
    /// Opens the running event's calendar from the month's.
    void OpenEventCalendar();

    /// Whether the calendar ("" the month's, "event" the running event's, or a row's id) has a day to claim now.
    static bool CanClaim(const std::string& calendar);
    /// The first open event with a calendar, on the synced server clock.
    static std::shared_ptr<GameEventData> RunningEvent();

    /// Raised after each paid sign-in, for the doors' marks.
    static inline Event<> OnClaim;

    /// The calendar in use, once created: "" for the month's, else a row of "Daily Signin Data".
    const std::string& EventId() const { return eventID; }

private:
    void OnCreate() override;
    void OnEnable() override;
    bool IsMonthly() const { return eventID.empty(); }
    bool FindRunningEvent();
    /// Shows the door to the running event's calendar, marked while it has a day to claim.
    void RefreshEventDoor();
    int& SignInCount();
    DateTime& LastSignIn();
    /// The reward text of a day, empty when the row lacks it.
    std::string Cell(int day) const;

    /// Empty for the monthly calendar; "event" for the calendar of the event running now.
    std::string eventID;
    Ref<SceneObject> eventButton;
    Ref<SceneObject> listReward;
    Ref<Label> indexTextPref;
    Ref<SceneObject> checkMark;
    Ref<Button> claimButton;
    Ref<Image> bannerImage;
    Ref<Label> titleText;
    /// On the month's calendar: the event's calendar window, and the door to it, which stands while an event runs.
    Ref<SceneObject> eventCalendar;
    Ref<SceneObject> eventDoor;
    std::shared_ptr<DailySignInData> dailySignInData;
    bool created = false;
};
