#pragma once

#include <compare>
#include <string>
#include <string_view>

/// The en-US habits of writing and ordering names, the same whatever the machine's locale.
namespace Culture {

/// Begins each word with a capital and lowers the rest of it; words that are all capitals stay so.
std::string TitleCase(std::string_view text);

/// Dictionary order: blanks and punctuation, digits, then letters. Accents and letter case only break ties.
std::strong_ordering Compare(std::string_view a, std::string_view b);

inline bool Less(std::string_view a, std::string_view b) {
    return Compare(a, b) < 0;
}

}  // namespace Culture
