/*
 * Decides whether a dated window is open, using a cautious clock on each side.
 */
#include "data/time/ExpireBase.h"

#include "data/time/OnlineTime.h"

namespace {

DateTime LatestTime(const ExpireBase& window) {
    return window.useLocalTime ? OnlineTime::DeviceTime() : OnlineTime::MaxTime();
}

}  // namespace

void ExpireBase::Describe(Type<ExpireBase>& type) {
    type.Field("start", &ExpireBase::start);
    type.Field("expire", &ExpireBase::expire);
    type.Field("useLocalTime", &ExpireBase::useLocalTime);
}

DateTime ExpireBase::GetExpire() const {
    // An `expire` of 10 March closes at 11 March 00:00, so the last day counts in full.
    return expire == DateTime::Min() ? DateTime::Max() : expire.AddDays(1);
}

bool ExpireBase::Check() const {
    const DateTime reached = useLocalTime ? OnlineTime::DeviceTime() : OnlineTime::SavedTime();
    // On the server's clock, a save without a time makes the closing side see the largest date,
    // which passes only when the window has no end.
    return reached >= start && LatestTime(*this) <= GetExpire();
}

TimeSpan ExpireBase::GetTimeLeft() const {
    return expire.AddDays(1) - LatestTime(*this);
}

std::string ExpireBase::GetTimeLeftText() const {
    const TimeSpan left = GetTimeLeft();
    return fmt::format("{}D {}H {}m", left.Days(), left.Hours(), left.Minutes());
}
