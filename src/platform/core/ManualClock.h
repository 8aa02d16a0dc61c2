#pragma once

#include <atomic>

#include "platform/core/Clock.h"

/// A clock that moves only when it is told to, for runs that must repeat exactly.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime utcNow, TimeSpan localOffset = {}) : utcNow(utcNow), localOffset(localOffset) {}
    ~ManualClock() override {
        if (&Current() == this) Use(System());
    }

    double MonotonicSeconds() const override { return elapsed.load().TotalSeconds(); }
    DateTime UtcNow() const override { return utcNow; }
    TimeSpan LocalOffset() const override { return localOffset; }

    /// Lets time pass.
    void Advance(TimeSpan span) {
        elapsed = elapsed.load() + span;
        utcNow = utcNow.load() + span;
    }
    /// Sets the date, as a player can in the device's settings; no time passes.
    void SetUtcNow(DateTime date) { utcNow = date; }
    void SetLocalOffset(TimeSpan offset) { localOffset = offset; }

private:
    std::atomic<TimeSpan> elapsed;
    std::atomic<DateTime> utcNow;
    std::atomic<TimeSpan> localOffset;
};
