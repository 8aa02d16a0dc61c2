/*
 * Spells the basic value types as text and reads them back. Parsers throw `BadValue` for text they
 * cannot use, and its message quotes the text and says what was expected. Numbers go through
 * `ParseNumber`, which `ParseVector` applies to each component, and enumerations through
 * `FindEnumerator`.
 */
#include "platform/core/types/TextForm.h"

#include <charconv>

#include <fmt/format.h>

namespace {

template <class Number>
Number ParseNumber(std::string_view text) {
    const std::string_view digits = Text::Trim(text);
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // `from_chars` stops at the first character that does not fit, so the end is checked too;
    // otherwise "12px" would read as 12. A number too large for the type and an empty text set the
    // error.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        throw BadValue(text, std::is_integral_v<Number> ? "a whole number" : "a number");
    }
    return value;
}

// `fewest` is the smallest count accepted apart from a single number. An empty text has no numbers
// and throws.
template <class Vector>
Vector ParseVector(std::string_view text, int fewest) {
    const std::vector<std::string> numbers = Text::SplitList(text, ' ');
    const int count = static_cast<int>(numbers.size());
    // Handled before the count check, which would refuse one number as too few.
    if (count == 1) return Vector(ParseNumber<float>(numbers[0]));
    if (count < fewest || count > Vector::length()) throw BadValue(text, fmt::format("{} numbers", Vector::length()));
    Vector vector(0);
    for (int i = 0; i < count; ++i) vector[i] = ParseNumber<float>(numbers[i]);
    return vector;
}

}  // namespace

BadValue::BadValue(std::string_view text, std::string_view expected)
    : std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected)) {}

size_t FindEnumerator(std::string_view text, std::span<const std::string_view> names) {
    // Only the text loses its hyphens; the names are compared as they are spelt, and the first
    // match wins.
    const std::string joined = Text::Replace(text, "-", "");
    for (size_t i = 0; i < names.size(); ++i) {
        if (Text::EqualsIgnoringCase(names[i], joined)) return i;
    }
    throw BadValue(text, fmt::format("one of {}", fmt::join(names, ", ")));
}

// For float and double, `fmt::to_string` gives the shortest text that reads back as the same
// value, so printing and parsing lose nothing.
#define DEFINE_NUMBER_FORM(T)                        \
    T TextForm<T>::Parse(std::string_view text) {    \
        return ParseNumber<T>(text);                 \
    }                                                \
    std::string TextForm<T>::Print(const T& value) { \
        return fmt::to_string(value);                \
    }

DEFINE_NUMBER_FORM(int)
DEFINE_NUMBER_FORM(unsigned)
DEFINE_NUMBER_FORM(int64_t)
DEFINE_NUMBER_FORM(float)
DEFINE_NUMBER_FORM(double)

bool TextForm<bool>::Parse(std::string_view text) {
    // The text is not trimmed first, as a number's is.
    if (Text::EqualsIgnoringCase(text, "true")) return true;
    if (Text::EqualsIgnoringCase(text, "false")) return false;
    throw BadValue(text, "true or false");
}

std::string TextForm<bool>::Print(const bool& value) {
    return value ? "true" : "false";
}

std::string TextForm<std::string>::Parse(std::string_view text) {
    return std::string(text);
}

std::string TextForm<std::string>::Print(const std::string& value) {
    return value;
}

Color TextForm<Color>::Parse(std::string_view text) {
    if (const auto color = Color::Parse(text)) return *color;
    throw BadValue(text, "a colour such as #2fa79b");
}

std::string TextForm<Color>::Print(const Color& value) {
    return value.ToHex();
}

DateTime TextForm<DateTime>::Parse(std::string_view text) {
    // The empty text yields an optional that holds `DateTime::Min()`, so it passes the test and
    // does not throw.
    if (const auto date = text.empty() ? DateTime::Min() : DateTime::Parse(text)) return *date;
    throw BadValue(text, "a date such as 5/31/2024");
}

std::string TextForm<DateTime>::Print(const DateTime& value) {
    // `DateTime::Min()` stands for no date, and its empty text parses back to it.
    return value == DateTime::Min() ? "" : value.ToString();
}

TimeSpan TextForm<TimeSpan>::Parse(std::string_view text) {
    if (const auto span = TimeSpan::Parse(text)) return *span;
    throw BadValue(text, "a span of time such as 1.02:30:00");
}

std::string TextForm<TimeSpan>::Print(const TimeSpan& value) {
    return value.ToString();
}

Vec2 TextForm<Vec2>::Parse(std::string_view text) {
    return ParseVector<Vec2>(text, 2);
}

std::string TextForm<Vec2>::Print(const Vec2& value) {
    // The space is the separator at which `ParseVector` splits.
    return fmt::format("{} {}", value.x, value.y);
}

Vec3 TextForm<Vec3>::Parse(std::string_view text) {
    return ParseVector<Vec3>(text, 2);
}

std::string TextForm<Vec3>::Print(const Vec3& value) {
    return fmt::format("{} {} {}", value.x, value.y, value.z);
}

Vec4 TextForm<Vec4>::Parse(std::string_view text) {
    // Two or three numbers throw here: a `Vec4` takes four, or one for all.
    return ParseVector<Vec4>(text, 4);
}

std::string TextForm<Vec4>::Print(const Vec4& value) {
    return fmt::format("{} {} {} {}", value.x, value.y, value.z, value.w);
}
