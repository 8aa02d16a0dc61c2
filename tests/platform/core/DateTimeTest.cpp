/*
 * Checks DateTime and TimeSpan: calendar arithmetic, the limits, and the texts they write and
 * read. Both count ticks of 100 nanoseconds, dates from the start of year 1. The constructor
 * throws on an impossible date, while parsing returns an empty result and arithmetic stops at the
 * nearest limit.
 */
#include <gmock/gmock.h>

#include "platform/core/DateTime.h"
#include "platform/core/ManualClock.h"

TEST(DateTime, CountsTicksAndDaysFromYearOne) {
    // 719,162 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::Max().ToIso8601(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::Min().Weekday(), DayOfWeek::monday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // Thirteen months on is February 2025, which has no 31st, so the day drops to 28 and the hour
    // stays.
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(13), DateTime(2025, 2, 28, 8));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, ArithmeticStopsAtTheEnds) {
    EXPECT_EQ(DateTime::Max().AddDays(1), DateTime::Max());
    EXPECT_EQ(DateTime::Min().AddSeconds(-1), DateTime::Min());
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(INFINITY), DateTime::Max());
    // INT64_MIN has no positive counterpart, so the subtraction cannot simply add the negated
    // span.
    EXPECT_EQ(DateTime(2024, 1, 1) - TimeSpan(INT64_MIN), DateTime::Max());
}

TEST(DateTime, WritesEveryForm) {
    const DateTime date(2024, 3, 7, 21, 5);
    EXPECT_EQ(fmt::format("{}", date), "3/7/2024 9:05:00 PM");
    EXPECT_EQ(date.Date().ToString(), "3/7/2024 12:00:00 AM");
    EXPECT_EQ(date.ToLongDate(), "Thursday, March 7, 2024");
    EXPECT_EQ(date.ToHttpDate(), "Thu, 07 Mar 2024 21:05:00 GMT");
    EXPECT_EQ(date.ToMonthDay(), "March 7");
    EXPECT_EQ(date.ToShortDate(), "3/7/2024");
    // Seven decimals show single ticks: 0.25 s is 2,500,000 of them.
    EXPECT_EQ(date.AddSeconds(0.25).ToIso8601(), "2024-03-07T21:05:00.2500000");
}

TEST(DateTime, ReadsEveryFormAndRefusesTheRest) {
    // With the offset of seven hours it is already 3:00 on 1 January 2031 locally, which is why
    // "March 7", having no year, is read as 2031.
    ManualClock clock(DateTime(2030, 12, 31, 20), TimeSpan::FromHours(7));
    Clock::Use(clock);
    // An explicit offset is converted to UTC: 01:00+07:00 becomes 18:00 the day before. The last
    // text lacks the fraction of Max, yet must be read as Max, so that a written Max comes back.
    const std::pair<const char*, DateTime> dates[] = {
        {" 3/7/2024 ", {2024, 3, 7}},
        {"3/7/2024 12:05:00 AM", {2024, 3, 7, 0, 5}},
        {"3/7/2024 12:05 pm", {2024, 3, 7, 12, 5}},
        {"2024-03-07T21:05:00.5", DateTime(2024, 3, 7, 21, 5).AddSeconds(0.5)},
        {"2024-03-07T01:00:00+07:00", {2024, 3, 6, 18}},
        {"Thursday, March 7, 2024", {2024, 3, 7}},
        {"March 7", {2031, 3, 7}},
        {"12/31/9999 11:59:59 PM", DateTime::Max()},
    };
    for (const auto& [text, date] : dates) EXPECT_EQ(DateTime::Parse(text), date) << text;
    for (const char* text :
         {"", "soon", "13/1/2024", "2/30/2024", "3/7/2024 24:00", "3/7/2024 9:00 x", "1/1/99999999999"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    EXPECT_EQ(DateTime::ParseHttpDate("Thu, 07 Mar 2024 21:05:00 GMT"), DateTime(2024, 3, 7, 21, 5));
    EXPECT_FALSE(DateTime::ParseHttpDate("3/7/2024"));
}

TEST(TimeSpan, TextRoundTrips) {
    for (const char* text : {"00:00:00", "3.04:05:06.0000070", "-1.02:30:00", "23:59:59.9999999"}) {
        EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
    }
    // Each part carries the sign of the whole span.
    EXPECT_EQ(TimeSpan::Parse("-1.02:30:00")->Minutes(), -30);
    // A lone number is refused, as are 25 hours beside a day part and a count of days too large
    // for 64-bit ticks.
    for (const char* text : {"", "12", "1.25:00:00", "999999999.00:00:00"}) EXPECT_FALSE(TimeSpan::Parse(text)) << text;
}

TEST(TimeSpan, MinutesAndSecondsCountEveryHourInTheMinutes) {
    // Hours and days go into the minutes, so a day and a second gives 1440:01. Fractions are cut
    // off, and the sign stands once in front.
    for (const auto& [text, shown] :
         {std::pair{"01:30:00", "90:00"}, std::pair{"01:05:09.5", "65:09"}, std::pair{"00:05:09", "05:09"},
          std::pair{"1.00:00:01", "1440:01"}, std::pair{"-00:01:05", "-01:05"}, std::pair{"00:00:00", "00:00"}}) {
        EXPECT_EQ(TimeSpan::Parse(text).value().MinutesAndSeconds(), shown) << text;
    }
}
