/*
 * Checks the rounding, parsing and formatting of numbers, and the ordering and capitals of names.
 * Two kinds of rounding appear: RoundToInt takes halves to even, while Format takes them away from
 * zero.
 */
#include <climits>

#include <gmock/gmock.h>

#include "platform/core/Culture.h"
#include "platform/core/Numbers.h"

TEST(Numbers, RoundsHalvesToEvenAndSurvivesEveryValue) {
    // Values beyond int stop at its limits and NaN becomes 0, where a plain cast would be
    // undefined.
    const std::pair<double, int> cases[] = {{2.5, 2},         {3.5, 4}, {-2.5, -2}, {INFINITY, INT_MAX},
                                            {-1e30, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Numbers, ParsesWholeTextsOnly) {
    EXPECT_EQ(Numbers::ParseFloat(" +1.5e2 "), 150);
    EXPECT_EQ(Numbers::ParseInt("-7"), -7);
    EXPECT_EQ(Numbers::ParseBool(" TRUE"), true);
    // The last text is one more than INT_MAX.
    for (const char* text : {"", "1,5", "12x", "+-1", "1.0", "2147483648"})
        EXPECT_FALSE(Numbers::ParseInt(text)) << text;
}

TEST(Numbers, FormatsByPattern) {
    // The float nearest 1.005 lies slightly below it, yet must give 1.01, so rounding works on the
    // short decimal form. A result that rounds to zero loses its minus.
    const std::tuple<float, const char*, const char*> cases[] = {
        {12, "0.#", "12"},       {0.25, "0.#", "0.3"},           {1.005, "0.##", "1.01"},
        {9.999, "0.##", "10"},   {0.125, "0.##%", "12.5%"},      {2.5, "0.#/s", "2.5/s"},
        {5, "00", "05"},         {-0.001, "0.#", "0"},           {0.05, "0.#", "0.1"},
        {-1.5, "0.00", "-1.50"}, {-1234567, "N0", "-1,234,567"}, {INFINITY, "0", "Infinity"},
        {0, "0.##", "0"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(Numbers::Format(value, pattern), text);
    // A float cannot hold INT_MAX exactly, so an int must be formatted without passing through
    // one.
    EXPECT_EQ(Numbers::Format(INT_MAX, "N0"), "2,147,483,647");
    EXPECT_EQ(Numbers::Grouped(1250, ","), "1,250");
    EXPECT_EQ(Numbers::Grouped(-1234567, "."), "-1.234.567");
    EXPECT_EQ(Numbers::Grouped(999, ","), "999");
    EXPECT_EQ(Numbers::Grouped(-100, ","), "-100");
    // Negating this value would overflow, so the digits must be obtained another way.
    EXPECT_EQ(Numbers::Grouped(INT64_MIN, ","), "-9,223,372,036,854,775,808");
    EXPECT_EQ(Numbers::General(0.3f * 100), "30");
    EXPECT_EQ(Numbers::Shortest(0.3f * 100), "30.000002");
}

TEST(Culture, OrdersAndTitlesNamesAsADictionaryDoes) {
    std::vector<std::string> names = {"Zod", "ar_t1", "Éclair", "apple", "Apple", "ar1", "egg", "arc", "10"};
    std::ranges::sort(names, Culture::Less);
    // Case decides only between otherwise equal names, an accent does not move É away from E, and
    // the underscore sorts before digits.
    EXPECT_THAT(names, testing::ElementsAre("10", "apple", "Apple", "ar_t1", "ar1", "arc", "Éclair", "egg", "Zod"));
    // A hyphen starts a new word but an apostrophe does not, and words all in capitals stay as
    // they are.
    EXPECT_EQ(Culture::TitleCase("the bEAR's RPG-shop"), "The Bear's RPG-Shop");
}
