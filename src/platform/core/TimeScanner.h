#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Reads the pieces that the texts of dates and spans are made of, from left to right.
class TimeScanner {
public:
    explicit TimeScanner(std::string_view text) : rest(text) { SkipBlanks(); }

    /// True when only white space is left.
    bool AtEnd();
    void SkipBlanks();
    /// Takes `word`, in any letter case, when it comes next.
    bool Take(std::string_view word);
    /// Takes a whole number of at most nine digits.
    std::optional<int> Number();
    /// Takes "h:mm[:ss[.fffffff]]" and gives its ticks since midnight.
    std::optional<int64_t> TimeOfDay();

private:
    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }
    int TakeDigit();

    std::string_view rest;
};
