#pragma once

#include "platform/core/DateTime.h"

/// The device's clocks. Everything reads them through `Current()`, so that a run can be put on a clock of its own.
/// An implementation must be safe to read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    static Clock& Current();
    /// Puts everything on `clock`, which must live until another one takes its place.
    static void Use(Clock& clock);
    /// The operating system's clocks, in use at first.
    static Clock& System();

    /// Seconds from an arbitrary start; they never go back and ignore changes of the date.
    virtual double MonotonicSeconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// How far the device's zone is ahead of UTC.
    virtual TimeSpan LocalOffset() const = 0;
};
