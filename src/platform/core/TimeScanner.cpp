/*
 * Consumes date and span texts from the front of `rest`. A reader that fails may already have
 * taken part of the text, so a caller that wants to go back scans with a copy.
 */
#include "platform/core/TimeScanner.h"

#include <algorithm>
#include <cctype>

#include "platform/core/TimeSpan.h"

bool TimeScanner::AtEnd() {
    SkipBlanks();
    return rest.empty();
}

void TimeScanner::SkipBlanks() {
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
}

bool TimeScanner::Take(std::string_view word) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    if (!std::ranges::equal(rest.substr(0, word.size()), word, {}, lower, lower)) return false;
    rest.remove_prefix(word.size());
    return true;
}

int TimeScanner::TakeDigit() {
    const int digit = rest.front() - '0';
    rest.remove_prefix(1);
    return digit;
}

std::optional<int> TimeScanner::Number() {
    if (!AtDigit()) return std::nullopt;
    int value = 0;
    for (int digits = 0; AtDigit(); ++digits) {
        // A tenth digit fails, which keeps the value within an int.
        if (digits == 9) return std::nullopt;
        value = value * 10 + TakeDigit();
    }
    return value;
}

std::optional<int64_t> TimeScanner::TimeOfDay() {
    const auto hour = Number();
    const auto minute = Take(":") ? Number() : std::nullopt;
    // Without a second colon the seconds are 0, but a colon with no number after it fails.
    const auto second = Take(":") ? Number() : 0;
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

    int64_t ticks = ((*hour * 60 + *minute) * 60 + *second) * TimeSpan::ticksPerSecond;
    if (Take(".")) {
        if (!AtDigit()) return std::nullopt;
        // ".5" adds 5 * 1,000,000 ticks. From the eighth digit on the unit is 0, so further digits
        // are consumed without effect.
        for (int64_t unit = TimeSpan::ticksPerSecond / 10; AtDigit(); unit /= 10) ticks += TakeDigit() * unit;
    }
    return ticks;
}
