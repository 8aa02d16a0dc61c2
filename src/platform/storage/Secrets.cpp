/*
 * Wraps libsodium for random bytes, digests, password hashes and encryption, with results other
 * than raw random bytes given as printable text. `Prepare` comes before the cryptographic calls,
 * and repeating it is harmless. `Encrypt` and `Decrypt` share one layout, written in hex: the
 * nonce, then the authentication code and the encrypted text.
 */
#include "platform/storage/Secrets.h"

#include <stdexcept>

#include <sodium.h>

namespace {

static_assert(Secrets::keySize == crypto_secretbox_KEYBYTES);
constexpr size_t nonceSize = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of authentication code make 40, so 5 bytes of text become 45, or 90 hex
// digits.
constexpr size_t overhead = nonceSize + crypto_secretbox_MACBYTES;

// The least that OWASP's advice on storing passwords allows for Argon2id.
constexpr size_t passwordMemory = 19 << 20;
// This and the memory above, 19 MiB, are written into each new hash, so changing them leaves older
// hashes verifiable.
constexpr unsigned passwordPasses = 2;

void Prepare() {
    // A positive result means that the library was already initialised, so only a negative one is
    // a failure.
    if (sodium_init() < 0) throw std::runtime_error("The system offers no source of secrets");
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

const unsigned char* KeyBytes(std::string_view key) {
    // libsodium receives a bare pointer and would read past the end of a shorter key.
    if (key.size() != Secrets::keySize) throw std::invalid_argument("A key of the wrong size");
    return Bytes(key);
}

}  // namespace

std::string Secrets::RandomBytes(size_t count) {
    Prepare();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string Secrets::ToHex(std::string_view bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The extra place is for the terminating zero, which falls on the one that the string already
    // has.
    sodium_bin2hex(hex.data(), hex.size() + 1, Bytes(bytes), bytes.size());
    return hex;
}

std::string Secrets::Digest(std::string_view secret) {
    Prepare();
    std::string digest(crypto_generichash_BYTES, '\0');
    // Has no key or salt, so equal input gives an equal digest; `StandInIdentity::TokenOf` needs
    // that to repeat its tokens.
    crypto_generichash(Bytes(digest), digest.size(), Bytes(secret), secret.size(), nullptr, 0);
    return ToHex(digest);
}

std::string Secrets::Checksum(std::string_view bytes) {
    Prepare();
    std::string sum(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(Bytes(sum), Bytes(bytes), bytes.size());
    return ToHex(sum);
}

// A random salt goes into the result, so hashing one password twice gives different texts; compare
// with `MatchesPassword`, not by equality.
std::string Secrets::HashPassword(std::string_view password) {
    Prepare();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), passwordPasses, passwordMemory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("There is not enough memory to hash a password");
    }
    return hash;
}

bool Secrets::MatchesPassword(const std::string& hash, std::string_view password) {
    Prepare();
    // Salt and costs are read from `hash` itself. A text that is no valid hash gives false, like a
    // wrong password.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Secrets::Encrypt(std::string_view plain, std::string_view key) {
    // A fresh nonce for each call, since one must not serve twice under the same key. It is stored
    // in front because decrypting needs it.
    std::string box = RandomBytes(nonceSize);
    box.resize(overhead + plain.size());
    crypto_secretbox_easy(Bytes(box) + nonceSize, Bytes(plain), plain.size(), Bytes(box), KeyBytes(key));
    return ToHex(box);
}

std::optional<std::string> Secrets::Decrypt(std::string_view encrypted, std::string_view key) {
    Prepare();
    std::string box(encrypted.size() / 2, '\0');
    // Must come before the subtraction below, which would wrap around for a text of fewer than 80
    // hex digits.
    if (box.size() < overhead) return std::nullopt;
    // Also refuses an odd number of digits and characters that are not hex.
    if (sodium_hex2bin(Bytes(box), box.size(), encrypted.data(), encrypted.size(), nullptr, nullptr, nullptr) != 0) {
        return std::nullopt;
    }
    std::string plain(box.size() - overhead, '\0');
    const int result = crypto_secretbox_open_easy(Bytes(plain), Bytes(box) + nonceSize, box.size() - nonceSize,
                                                  Bytes(box), KeyBytes(key));
    // A wrong key or a changed byte fails authentication and gives nothing, whereas a key of the
    // wrong size throws.
    return result == 0 ? std::optional(plain) : std::nullopt;
}
