#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace MailAddress {

/// The bare address in "ann@example.org" or "Ann <ann@example.org>", or nothing when the text holds none.
std::optional<std::string> Parse(std::string_view text);

}  // namespace MailAddress
