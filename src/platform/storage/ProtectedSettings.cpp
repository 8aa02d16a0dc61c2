/*
 * Encrypts values on their way into `StoredSettings` and decrypts them on the way out, with one
 * secret kept in the data folder. Reading goes through `Find`, where a missing secret and a failed
 * decryption both give nothing. The first write creates the secret.
 */
#include "platform/storage/ProtectedSettings.h"

#include <optional>

#include "platform/storage/DataFolder.h"
#include "platform/storage/Secrets.h"
#include "platform/storage/StoredSettings.h"

namespace {

constexpr std::string_view secretFile = "settings.key";

std::string StoredKey(std::string_view key) {
    // The prefix keeps "coins" apart from an unprotected setting of that name.
    return "protected " + std::string(key);
}

std::optional<std::string> InstallSecret() {
    auto secret = DataFolder::Read(secretFile);
    // A secret of the wrong size counts as missing, since `Secrets` would throw on it. The next
    // write then replaces it, and values encrypted under another secret read as absent.
    return secret && secret->size() == Secrets::keySize ? secret : std::nullopt;
}

std::optional<std::string> Find(std::string_view key) {
    const auto secret = InstallSecret();
    return secret ? Secrets::Decrypt(StoredSettings::GetString(StoredKey(key)), *secret) : std::nullopt;
}

}  // namespace

bool ProtectedSettings::Has(std::string_view key) {
    return Find(key).has_value();
}

std::string ProtectedSettings::GetString(std::string_view key, std::string_view fallback) {
    // A stored empty string is returned as such; the fallback is for absent values.
    return Find(key).value_or(std::string(fallback));
}

bool ProtectedSettings::SetString(std::string_view key, std::string_view value) {
    return StoredSettings::Together([&] {
        // The secret is on the disk before a value that depends on it is stored.
        if (!InstallSecret()) DataFolder::Write(secretFile, Secrets::RandomBytes(Secrets::keySize));
        StoredSettings::SetString(StoredKey(key), Secrets::Encrypt(value, InstallSecret().value()));
    });
}

bool ProtectedSettings::Delete(std::string_view key) {
    // The secret stays, because other values may need it.
    return StoredSettings::Delete(StoredKey(key));
}
