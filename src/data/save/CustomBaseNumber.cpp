/*
 * Converts whole numbers to text in a chosen base and back, by repeated division and
 * multiplication. `AddToCustomBase` runs both ways in turn, so in base 62 "Z" plus 1 goes through
 * 62 to "10".
 */
#include "data/save/CustomBaseNumber.h"

#include <stdexcept>

#include <fmt/format.h>

namespace {

// A character's position is its value: "a" is 10, "A" is 36 and "Z" is 61.
constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

int BaseOr(int base) {
    return base == 0 ? CustomBaseNumber::defBase : base;
}

}  // namespace

std::string CustomBaseNumber::Int32ToString(int64_t value, int toBase) {
    if (value < 0) throw std::out_of_range(fmt::format("{} has no digits in base {}", value, BaseOr(toBase)));
    std::string text;
    // The body runs at least once, so 0 gives "0". In base 62, 630 leaves 10 twice and gives "aa".
    do {
        text.insert(text.begin(), digits.at(value % BaseOr(toBase)));
        value /= BaseOr(toBase);
    } while (value > 0);
    return text;
}

int64_t CustomBaseNumber::StringToInt32(std::string_view value, int toBase) {
    // Unsigned, so that `npos` adds as -1 and too long a text wraps around.
    uint64_t number = 0;
    for (const char digit : value) number = number * BaseOr(toBase) + digits.find(digit);
    return static_cast<int64_t>(number);
}

std::string CustomBaseNumber::AddToCustomBase(std::string_view value, int add, int toBase) {
    return Int32ToString(StringToInt32(value, toBase) + add, toBase);
}
