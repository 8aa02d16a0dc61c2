#pragma once

#include <string>
#include <string_view>

/// Stored settings that are encrypted, under a key that belongs to this install and lies in an owner-only file.
/// A value that was tampered with, or whose key is lost, reads as absent.
namespace ProtectedSettings {

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = "");
bool SetString(std::string_view key, std::string_view value);
bool Delete(std::string_view key);

}  // namespace ProtectedSettings
