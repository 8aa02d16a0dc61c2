#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Everyday operations on UTF-8 text. Letter case is that of ASCII.
namespace Text {

/// Every piece between separators, empty ones included; an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
/// The trimmed pieces between separators, without the empty ones.
std::vector<std::string> SplitList(std::string_view text, char separator = ',');
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

}  // namespace Text
