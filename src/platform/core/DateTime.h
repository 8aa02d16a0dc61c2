#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/TimeSpan.h"

enum class DayOfWeek { sunday, monday, tuesday, wednesday, thursday, friday, saturday };

/// A moment without a zone, in ticks of 100 ns from 0001-01-01. A new one is `Min()`, which stands for "no date".
/// Arithmetic stops at `Min()` and `Max()` instead of overflowing. All text is en-US.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : ticks(std::clamp<int64_t>(ticks, 0, maxTicks)) {}
    /// Throws for a day that the calendar does not have.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime Min() { return {}; }
    /// The last tick of 9999.
    static constexpr DateTime Max() { return DateTime(maxTicks); }
    /// The device's clock.
    static DateTime UtcNow();
    /// The device's clock in its own zone.
    static DateTime Now();

    /// Reads "3/7/2024", "2024-03-07", "March 7, 2024" or "7 Mar 2024", each with an optional weekday before it and an
    /// optional time ("21:05", "9:05:00 PM", "T21:05:00.5") after it. A time with a zone is turned into UTC, a missing
    /// year is this year, and the text of `Max()` reads as `Max()` although it lacks the fraction.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads only what `ToHttpDate` writes.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);

    constexpr int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return static_cast<int>(ticks % TimeSpan::ticksPerSecond / 10'000); }
    /// Whole days since 0001-01-01, a Monday.
    int DayNumber() const { return static_cast<int>(ticks / TimeSpan::ticksPerDay); }
    /// 1 on the first of January.
    int DayOfYear() const { return DayNumber() - DateTime(Year(), 1, 1).DayNumber() + 1; }
    DayOfWeek Weekday() const { return static_cast<DayOfWeek>((DayNumber() + 1) % 7); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::ticksPerDay); }

    [[nodiscard]] DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    [[nodiscard]] DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    [[nodiscard]] DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the month lacks becomes its last.
    [[nodiscard]] DateTime AddMonths(int months) const;

    /// "3/7/2024 9:05:00 PM"
    std::string ToString() const;
    /// "3/7/2024"
    std::string ToShortDate() const;
    /// "Thursday, March 7, 2024"
    std::string ToLongDate() const;
    /// "March 7"
    std::string ToMonthDay() const;
    /// "Thu, 07 Mar 2024 21:05:00 GMT"
    std::string ToHttpDate() const;
    /// "2024-03-07T21:05:00", with the fraction when there is one.
    std::string ToIso8601() const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks) + span).Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int64_t maxTicks = 3'652'059 * TimeSpan::ticksPerDay - 1;

    int64_t ticks = 0;
};

/// "Monday"
std::string_view DayName(DayOfWeek day);

template <>
struct fmt::formatter<DateTime> : fmt::formatter<std::string> {
    auto format(DateTime date, format_context& context) const {
        return formatter<std::string>::format(date.ToString(), context);
    }
};
