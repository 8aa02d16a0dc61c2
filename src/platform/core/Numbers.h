#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Conversions to int that are defined for every value: beyond the range they stop at its end, and NaN gives 0.

/// The nearest int; halves go to the even one.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Cuts towards zero.
int TruncateToInt(double value);

/// Numbers to and from text, the same whatever the machine's locale. Parsing allows a sign and surrounding white space.
namespace Numbers {

std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<uint64_t> ParseUInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// Writes a number by a pattern such as "0", "00", "0.#", "0.##%" or "0.#/s": 0 is a digit, # a digit unless it is a
/// trailing zero, and what follows them is copied, % also multiplying by 100. "N0" groups thousands ("1,234,567").
/// Halves round away from zero.
std::string Format(double value, std::string_view pattern);
std::string Format(float value, std::string_view pattern);
std::string Format(int value, std::string_view pattern);

/// A whole number with its thousands set apart: `Grouped(-1234567, ".")` is "-1.234.567".
std::string Grouped(int64_t value, std::string_view separator);

/// The shortest text that reads back as the same value: "10", "2.5", "0.1".
std::string Shortest(float value);
std::string Shortest(double value);
/// At most seven significant digits, which hides the noise of float arithmetic: 0.3f * 100 is "30".
std::string General(float value);

}  // namespace Numbers
