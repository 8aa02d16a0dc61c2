#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Whole numbers written with the digits 0-9, a-z and A-Z. A base of 0 means `defBase`.
namespace CustomBaseNumber {

constexpr int defBase = 62;

/// Throws for a number below 0.
std::string Int32ToString(int64_t value, int toBase = 0);
/// 0 for an empty text. A character that is no digit counts -1.
int64_t StringToInt32(std::string_view value, int toBase = 0);
std::string AddToCustomBase(std::string_view value, int add, int toBase = 0);

}  // namespace CustomBaseNumber
