/*
 * Reads, writes and computes calendar dates held as ticks since the first day of year 1. Parse
 * lets TakeDate find the day and TakeTime the span to add to it, both advancing one TimeScanner,
 * so the order of their calls is the grammar. Parts that are missing or wrong travel as empty
 * optionals to Midnight, which alone decides whether a date exists. The accessors go the other
 * way, from ticks through CalendarDay, and the writers build on them.
 */
#include "platform/core/DateTime.h"

#include <array>
#include <chrono>
#include <span>
#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/TimeScanner.h"

namespace {

namespace chrono = std::chrono;

constexpr int lastYear = 9999;
constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
constexpr std::array<std::string_view, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> monthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};

std::string_view Abbreviated(std::string_view name) {
    return name.substr(0, 3);
}

chrono::year_month_day CalendarDay(DateTime date) {
    return firstDay + chrono::days(date.DayNumber());
}

std::optional<DateTime> Midnight(std::optional<int> year, std::optional<int> month, std::optional<int> day) {
    if (!year || !month || !day) return std::nullopt;
    // The ranges are checked before the chrono types are built, since those hold month and day in
    // a narrow type that could wrap a large number into a valid one. What remains, such as
    // February 30, fails at ok().
    if (*year < 1 || *year > lastYear || *month < 1 || *month > 12 || *day < 1 || *day > 31) return std::nullopt;
    const chrono::year_month_day date = chrono::year(*year) / *month / *day;
    if (!date.ok()) return std::nullopt;
    return DateTime((chrono::sys_days(date) - firstDay).count() * TimeSpan::ticksPerDay);
}

void SkipComma(TimeScanner& scanner) {
    scanner.Take(",");
    scanner.SkipBlanks();
}

/// Takes one of the names, whole or abbreviated, and gives its place counted from 1.
std::optional<int> TakeName(TimeScanner& scanner, std::span<const std::string_view> names) {
    for (size_t i = 0; i < names.size(); ++i) {
        // The whole name is tried first; otherwise "January" would match as "Jan" and leave "uary"
        // behind.
        if (!scanner.Take(names[i]) && !scanner.Take(Abbreviated(names[i]))) continue;
        SkipComma(scanner);
        return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

std::optional<int> TakeYearOrThisYear(TimeScanner& scanner) {
    SkipComma(scanner);
    // The current year stands in only when the text ends here; anything else must be a number.
    return scanner.AtEnd() ? DateTime::Now().Year() : scanner.Number();
}

std::optional<DateTime> TakeDate(TimeScanner& scanner) {
    // The weekday is skipped without being compared with the date.
    TakeName(scanner, dayNames);
    if (const auto month = TakeName(scanner, monthNames)) {
        // Taken in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed and the day must be read before the year.
        const auto day = scanner.Number();
        return Midnight(TakeYearOrThisYear(scanner), month, day);
    }
    const auto first = scanner.Number();
    const auto takeSeparator = [&] { return scanner.Take("/") || scanner.Take("-"); };
    if (!takeSeparator()) {
        scanner.SkipBlanks();
        const auto month = TakeName(scanner, monthNames);
        return Midnight(TakeYearOrThisYear(scanner), month, first);
    }
    const auto second = scanner.Number();
    if (!takeSeparator()) return Midnight(DateTime::Now().Year(), first, second);
    const auto third = scanner.Number();
    // A first number above 31 can only be a year: "2024-03-05" is read as year, month, day, and
    // "3/5/2024" as month, day, year.
    return first > 31 ? Midnight(first, second, third) : Midnight(third, first, second);
}

/// Takes a time of day with its half of the day and its zone, and gives the span from the date's midnight in UTC.
std::optional<TimeSpan> TakeTime(TimeScanner& scanner) {
    scanner.Take("T");
    const auto ticks = scanner.TimeOfDay();
    if (!ticks) return std::nullopt;
    TimeSpan time(*ticks);

    scanner.SkipBlanks();
    if (const bool afternoon = scanner.Take("PM"); afternoon || scanner.Take("AM")) {
        if (time.Hours() > 12) return std::nullopt;
        // Twelve counts as zero in its half of the day: 12 AM becomes 0, 12 PM stays 12 and 3 PM
        // becomes 15.
        time += TimeSpan::FromHours((afternoon ? 12 : 0) - (time.Hours() == 12 ? 12 : 0));
    }

    scanner.SkipBlanks();
    if (scanner.Take("Z") || scanner.Take("GMT")) return time;
    if (const bool east = scanner.Take("+"); east || scanner.Take("-")) {
        const auto offset = scanner.TimeOfDay();
        if (!offset) return std::nullopt;
        // A zone east of UTC is ahead of it, so 10:00+02:00 is 08:00 in UTC. The span may turn
        // negative, which leads to the day before.
        time -= TimeSpan(east ? *offset : -*offset);
    }
    return time;
}

}  // namespace

std::string_view DayName(DayOfWeek day) {
    return dayNames.at(static_cast<size_t>(day));
}

// Only the date is checked; hours, minutes and seconds are simply added to its midnight.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto midnight = Midnight(year, month, day);
    if (!midnight) throw std::out_of_range(fmt::format("The calendar has no {}/{}/{}", month, day, year));
    *this = midnight->AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::UtcNow() {
    return Clock::Current().UtcNow();
}

DateTime DateTime::Now() {
    return UtcNow() + Clock::Current().LocalOffset();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    TimeScanner scanner(text);
    const auto midnight = TakeDate(scanner);
    // A date with nothing after it means its midnight.
    if (!midnight || scanner.AtEnd()) return midnight;
    const auto time = TakeTime(scanner);
    if (!time || !scanner.AtEnd()) return std::nullopt;
    const DateTime date = *midnight + *time;
    // The last whole second of the calendar is read as Max().
    return date == DateTime(lastYear, 12, 31, 23, 59, 59) ? Max() : date;
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
    const auto date = Parse(text);
    // Parse accepts many forms, so the date is written out again and must give the same text. That
    // also refuses a weekday that does not belong to the date.
    return date && date->ToHttpDate() == text ? date : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

DateTime DateTime::AddMonths(int months) const {
    // Months are counted from year 0, so January of year 1 is 12. For January 31, 2024 plus one
    // month, 24289 gives year 2024 and remainder 1, which is February; the day is then cut to 29.
    const int64_t target = int64_t{Year()} * 12 + Month() - 1 + months;
    if (target < 12) return Min();
    if (target / 12 > lastYear) return Max();
    const int year = static_cast<int>(target / 12);
    const int month = static_cast<int>(target % 12) + 1;
    const int lastDay = static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
    return DateTime(year, month, std::min(Day(), lastDay)) + TimeOfDay();
}

std::string DateTime::ToString() const {
    // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
    return fmt::format("{} {}:{:02}:{:02} {}", ToShortDate(), (Hour() + 11) % 12 + 1, Minute(), Second(),
                       Hour() < 12 ? "AM" : "PM");
}

std::string DateTime::ToShortDate() const {
    return fmt::format("{}/{}/{:04}", Month(), Day(), Year());
}

std::string DateTime::ToLongDate() const {
    return fmt::format("{}, {}, {:04}", DayName(Weekday()), ToMonthDay(), Year());
}

std::string DateTime::ToMonthDay() const {
    return fmt::format("{} {}", monthNames[Month() - 1], Day());
}

std::string DateTime::ToHttpDate() const {
    // The fields are written unconverted beside "GMT", so the date must already be in UTC.
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", Abbreviated(DayName(Weekday())), Day(),
                       Abbreviated(monthNames[Month() - 1]), Year(), Hour(), Minute(), Second());
}

std::string DateTime::ToIso8601() const {
    // No zone is written, so the text does not tell whether the time is local or UTC.
    return fmt::format("{:04}-{:02}-{:02}T{}", Year(), Month(), Day(), TimeOfDay());
}
