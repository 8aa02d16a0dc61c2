/*
 * Turns numbers into text and back, and narrows doubles to int. Pattern formatting takes one path:
 * the value is written in scientific notation with a fixed count of significant digits, rounded
 * there in decimal, and only then cut into whole part and fraction as the pattern asks. Parsing
 * goes through one template over `std::from_chars`, which formatting also uses to read the
 * exponent back.
 */
#include "platform/core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Text.h"

namespace {

// A float widened to double shows noise further on: 0.1f has 0.100000001490116 as its first 15
// digits, but 0.1000000 as its first 7.
constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Text::Trim(text);
    // `from_chars` takes no plus sign, so one is dropped here. "+-5" keeps its plus and fails,
    // instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12x", empty text and a number out of range all give none.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string NonFiniteText(double value) {
    return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
}

/// The digits of |value| * 10^shift, rounded as they read in decimal (1.005 is a half, though its binary form is less).
std::string RoundedDigits(double value, int significantDigits, int shift) {
    // 1.005 with 15 digits and a shift of 2 becomes "1.00500000000000e+00", then "01005" below;
    // the last 5 carries, and "101" is left.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const size_t exponentAt = scientific.find('e');
    // How many digits stand before the point after the shift. Below 0 the value is under a tenth
    // of the last place and cannot round up to 1.
    const int wholeDigits = *Parse<int>(scientific.substr(exponentAt + 1)) + 1 + shift;
    if (wholeDigits < 0) return "";

    std::string digits = "0" + scientific.substr(0, 1) + scientific.substr(2, exponentAt - 2);
    // Keeps the leading zero, the wanted digits and one more that decides the rounding. The
    // leading zero takes a carry out of the top digit: 9.5 goes from "095" to "10".
    digits.resize(wholeDigits + 2, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    // A result of zero comes out as empty text, which `FormatDigits` relies on for its sign.
    return digits.erase(0, digits.find_first_not_of('0'));
}

/// Sets the thousands of a run of digits apart.
std::string GroupDigits(std::string digits, std::string_view separator) {
    // Goes from the back, so an insertion does not shift the places still to come: "1234567"
    // becomes "1234,567", then "1,234,567".
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, separator);
    return digits;
}

std::string FormatDigits(double value, int significantDigits, std::string_view pattern) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const bool grouped = pattern == "N0";
    if (grouped) pattern = "0";
    const std::string_view places = pattern.substr(0, pattern.find_first_not_of("0#."));
    const std::string_view suffix = pattern.substr(places.size());
    const std::string_view wholePlaces = places.substr(0, places.find('.'));
    // Without a point the start would lie one past the end of `places`, where `substr` throws; the
    // minimum makes it empty.
    const std::string_view decimalPlaces = places.substr(std::min(wholePlaces.size() + 1, places.size()));
    const size_t decimals = decimalPlaces.size();

    // 0.5 by "0.##%" shifts by 4 to "5000", which splits into "50" and "00"; the optional zeros
    // go, leaving "50%".
    const int shift = static_cast<int>(decimals) + (suffix.find('%') != std::string_view::npos ? 2 : 0);
    std::string digits = RoundedDigits(value, significantDigits, shift);
    // -0.4 by "0" rounds to nothing and is written "0", not "-0".
    const bool negative = value < 0 && !digits.empty();
    // Padding fills the places marked 0, and also ensures at least `decimals` digits, without
    // which the split below would run under zero.
    digits = fmt::format("{:0>{}}", digits, std::ranges::count(wholePlaces, '0') + decimals);

    std::string whole = digits.substr(0, digits.size() - decimals);
    std::string fraction = digits.substr(whole.size());
    while (fraction.ends_with('0') && decimalPlaces[fraction.size() - 1] == '#') fraction.pop_back();
    if (grouped) whole = GroupDigits(std::move(whole), ",");
    return fmt::format("{}{}{}{}{}", negative ? "-" : "", whole, fraction.empty() ? "" : ".", fraction, suffix);
}

}  // namespace

int RoundToInt(double value) {
    // `nearbyint` follows the current rounding mode, which by default sends 2.5 to 2 and 3.5 to 4.
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(double value) {
    // The clamp comes before the cast, since casting a double beyond int's range is undefined. NaN
    // would pass through the clamp, so it is tested first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

namespace Numbers {

std::string Grouped(int64_t value, std::string_view separator) {
    // The magnitude of the least int64_t has no int64_t of its own.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return (value < 0 ? "-" : "") + GroupDigits(fmt::to_string(magnitude), separator);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<uint64_t> ParseUInt64(std::string_view text) {
    // A minus sign gives none, since `from_chars` accepts it only for signed types.
    return Parse<uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string_view word = Text::Trim(text);
    if (Text::EqualsIgnoringCase(word, "true")) return true;
    if (Text::EqualsIgnoringCase(word, "false")) return false;
    return std::nullopt;
}

std::string Format(double value, std::string_view pattern) {
    return FormatDigits(value, doubleDigits, pattern);
}

std::string Format(float value, std::string_view pattern) {
    return FormatDigits(value, floatDigits, pattern);
}

std::string Format(int value, std::string_view pattern) {
    return FormatDigits(value, doubleDigits, pattern);
}

std::string Shortest(float value) {
    return std::isfinite(value) ? fmt::format("{}", value) : NonFiniteText(value);
}

std::string Shortest(double value) {
    return std::isfinite(value) ? fmt::format("{}", value) : NonFiniteText(value);
}

std::string General(float value) {
    // Negative zero is caught here too and loses its sign.
    if (value == 0) return "0";
    // Large values turn to an exponent: 12345678 gives "1.234568E+07".
    return std::isfinite(value) ? fmt::format("{:.{}G}", value, floatDigits) : NonFiniteText(value);
}

}  // namespace Numbers
