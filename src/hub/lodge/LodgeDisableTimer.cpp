/*
 * Counts down from the static time of the wreck, so a timer created anew resumes where the clock
 * stands. While time is left it keeps the `blocked` objects inactive; at zero it frees them and
 * switches itself off.
 */
#include "hub/lodge/LodgeDisableTimer.h"

#include <fmt/format.h>

#include "platform/ui/Label.h"

void LodgeDisableTimer::Describe(Type<LodgeDisableTimer>& type) {
    type.Field("repairTime", &LodgeDisableTimer::repairTime);
    type.Field("timerText", &LodgeDisableTimer::timerText);
    type.Field("blocked", &LodgeDisableTimer::blocked);
}
REGISTER_TYPE(LodgeDisableTimer);

TimeSpan LodgeDisableTimer::TimeLeft() const {
    // With a repair time of 300, a wreck at 12:00:00 leaves 210 seconds at 12:01:30, shown as
    // "03:30".
    return lodgeDestroyedTime.AddSeconds(repairTime) - DateTime::Now();
}

void LodgeDisableTimer::OnCreate() {
    StartRoutine(CountDown());
}

void LodgeDisableTimer::Block(bool value) {
    for (const Ref<SceneObject>& each : blocked) {
        if (each) each->SetActive(!value);
    }
}

Routine LodgeDisableTimer::CountDown() {
    while (true) {
        const TimeSpan left = TimeLeft();
        if (left <= TimeSpan()) {
            Block(false);
            Self().SetActive(false);
            co_return;
        }
        Block(true);
        // Total minutes are used so that a repair of over an hour still reads right: 3900 seconds
        // give "65:00".
        timerText->SetText(fmt::format("{:02}:{:02}", static_cast<int>(left.TotalMinutes()), left.Seconds()));
        co_await Wait::RealSeconds(1);
    }
}
