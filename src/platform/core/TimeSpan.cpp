/*
 * Makes spans from seconds or text, prints them, and adds them with saturation. Parsing leans on
 * `TimeScanner`; the printers put a minus before the text of the negated span, which the symmetric
 * range makes possible.
 */
#include "platform/core/TimeSpan.h"

#include <cmath>

#include "platform/core/TimeScanner.h"

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = seconds * ticksPerSecond;
    if (std::isnan(ticks)) return {};
    // 2^63 is the first double past the range of int64_t, where `llround` has no defined result.
    if (std::abs(ticks) >= 0x1p63) return TimeSpan(ticks < 0 ? -INT64_MAX : INT64_MAX);
    return TimeSpan(std::llround(ticks));
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    TimeScanner scanner(text);
    const bool negative = scanner.Take("-");
    int days = 0;
    // A number is days only when a dot follows. "1.02:30:00" gives 1 day; for "02:30:00" the copy
    // is dropped and the 02 is scanned again as hours.
    if (TimeScanner ahead = scanner; const auto number = ahead.Number()) {
        if (ahead.Take(".")) {
            days = *number;
            scanner = ahead;
        }
    }
    const auto time = scanner.TimeOfDay();
    if (!time || !scanner.AtEnd() || days > INT64_MAX / ticksPerDay) return std::nullopt;
    const TimeSpan span = TimeSpan(days * ticksPerDay) + TimeSpan(*time);
    return negative ? -span : span;
}

std::string TimeSpan::ToString() const {
    if (ticks < 0) return "-" + (-*this).ToString();
    std::string text = Days() > 0 ? fmt::format("{}.", Days()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
    if (const int64_t fraction = ticks % ticksPerSecond) text += fmt::format(".{:07}", fraction);
    return text;
}

std::string TimeSpan::MinutesAndSeconds() const {
    if (ticks < 0) return "-" + (-*this).MinutesAndSeconds();
    const int64_t seconds = ticks / ticksPerSecond;
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // A sum overflows only when both signs agree, so the sign of `ticks` tells which end was
    // passed.
    if (__builtin_add_overflow(ticks, other.ticks, &sum)) sum = ticks < 0 ? -INT64_MAX : INT64_MAX;
    return TimeSpan(sum);
}
