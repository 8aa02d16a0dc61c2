#pragma once

#include <string>
#include <string_view>

/// Converts between stored text and characters. Each byte of a damaged sequence reads as `replacement`.
namespace Utf8 {

inline constexpr char32_t replacement = 0xFFFD;

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// The number of characters, not of bytes.
int Length(std::string_view text);

}  // namespace Utf8
