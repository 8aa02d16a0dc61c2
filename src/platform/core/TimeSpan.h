/*
 * Holds a span as one signed tick count, from which the components are cut and the totals divided.
 * The constructor raises INT64_MIN, which has no positive counterpart, to -INT64_MAX, so every
 * span can be negated. Subtraction relies on that: it adds the negation, and the compound
 * operators go through the same saturating addition.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

/// A length of time in ticks of 100 ns. Arithmetic stops at the ends of the range instead of overflowing.
class TimeSpan {
public:
    static constexpr int64_t ticksPerSecond = 10'000'000;
    static constexpr int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks < -INT64_MAX ? -INT64_MAX : ticks) {}
    // NaN gives the zero span, and a value beyond the range gives the nearer end. The factories
    // below share this, along with the rounding to whole ticks.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }
    /// Reads what `ToString` writes.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return ticks; }

    // The components, each with the sign of the whole.
    int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    // What is left after the larger units: 90 minutes has 1 hour and 30 minutes, and minus 90
    // minutes has -1 and -30, because integer division truncates toward zero.
    int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(ticks) / ticksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;
    /// "[-]mm:ss", the minutes counting every hour too: an hour and a half is "90:00".
    std::string MinutesAndSeconds() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan(-ticks); }
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Compares the tick counts; the defaulted operator brings == with it.
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks = 0;
};

template <>
struct fmt::formatter<TimeSpan> : fmt::formatter<std::string> {
    // Inheriting the string formatter lets a span take string options such as width and alignment.
    auto format(TimeSpan span, format_context& context) const {
        return formatter<std::string>::format(span.ToString(), context);
    }
};
