/*
 * Hands out the clock in use, which is the operating system's until Use puts another in its place.
 */
#include "platform/core/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace {

class SystemClock final : public Clock {
public:
    double MonotonicSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    DateTime UtcNow() const override {
        using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return DateTime(1970, 1, 1) + TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
    }

    TimeSpan LocalOffset() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // The offset is looked up at each call, so it follows daylight saving time. localtime_r
        // fills the caller's own struct, which keeps this usable from several threads.
        localtime_r(&now, &local);
        return TimeSpan(local.tm_gmtoff * TimeSpan::ticksPerSecond);
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

std::atomic<Clock*> chosen = nullptr;

}  // namespace

Clock& Clock::Current() {
    // A single read, so that the pointer tested is the one returned even if Use runs meanwhile.
    Clock* clock = chosen;
    return clock ? *clock : System();
}

void Clock::Use(Clock& clock) {
    chosen = &clock;
}

Clock& Clock::System() {
    static SystemClock clock;
    return clock;
}
