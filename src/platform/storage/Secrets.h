#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// What cannot be guessed, and what is hidden with it. Any thread may call these.
namespace Secrets {

constexpr size_t keySize = 32;

/// From the operating system, never from a seed.
std::string RandomBytes(size_t count);
/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

/// A one-way fingerprint, in hexadecimal, of a secret that is too long and too random to be guessed.
std::string Digest(std::string_view secret);
/// The SHA-256 sum of a file's bytes, in hexadecimal, as any tool prints it.
std::string Checksum(std::string_view bytes);
/// A salted Argon2id hash, with its parameters, as text.
std::string HashPassword(std::string_view password);
bool MatchesPassword(const std::string& hash, std::string_view password);

/// Encrypts and signs under a key of `keySize` bytes; the result is hexadecimal text.
std::string Encrypt(std::string_view plain, std::string_view key);
/// Nothing when the text was changed or the key is another.
std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view key);

}  // namespace Secrets
