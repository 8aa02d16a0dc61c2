/*
 * Cuts the bare address out of what was typed and checks the shape of the parts on both sides of
 * the "@".
 */
#include "platform/services/MailAddress.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace {

constexpr size_t longestAddress = 254;

/// Words joined by single dots, free of blanks and of the signs that give a mail header its shape.
bool IsDottedWords(std::string_view text) {
    // As a signed char, a byte above 127 would be negative and count as a blank.
    const bool hasBlank =
        std::ranges::any_of(text, [](unsigned char letter) { return letter <= ' ' || letter == 127; });
    return !text.empty() && !hasBlank && text.find_first_of("()<>[]:;@\\,\"") == text.npos && !text.starts_with('.') &&
           !text.ends_with('.') && text.find("..") == text.npos;
}

}  // namespace

std::optional<std::string> MailAddress::Parse(std::string_view text) {
    text = Text::Trim(text);
    if (const size_t open = text.rfind('<'); open != text.npos && text.ends_with('>')) {
        text = text.substr(open + 1, text.size() - open - 2);
    }
    const size_t at = text.find('@');
    if (at == text.npos || text.size() > longestAddress) return std::nullopt;
    // A second "@" lands in the right-hand part, where it is a forbidden sign.
    if (!IsDottedWords(text.substr(0, at)) || !IsDottedWords(text.substr(at + 1))) return std::nullopt;
    return std::string(text);
}
