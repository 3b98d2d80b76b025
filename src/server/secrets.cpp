/*
 * Produces the secrets the server hands out and the forms in which they can be stored and
 * compared. Randomness comes from getentropy through randomBytes, and digests, keys and tokens
 * leave as lowercase hex, so callers handle plain strings. hashPassword and passwordMatches share
 * stretch, so a password given again with the same salt yields the same text. A failing random
 * source or hash throws instead of returning a partial value.
 */
#include "server/secrets.hpp"

#include "server/local_server.hpp"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace glyph::server {
namespace {

using Bytes = std::vector<unsigned char>;

// The count is not written into the stored text, so changing it makes every password hash made
// before the change stop matching.
constexpr int password_rounds = 600'000;

std::string hex(const Bytes& bytes) {
    // Each byte gives two digits with the zero kept, so 10 becomes "0a" and n bytes always make 2n
    // characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

Bytes randomBytes(std::size_t count) {
    Bytes bytes(count);
    // getentropy refuses more than 256 bytes in one call, which would end here as an exception.
    if (getentropy(bytes.data(), count) != 0) throw std::runtime_error("the secure random source failed");
    return bytes;
}

std::string digest(const EVP_MD* kind, std::string_view text) {
    Bytes bytes(EVP_MD_get_size(kind));
    if (!EVP_Digest(text.data(), text.size(), bytes.data(), nullptr, kind, nullptr))
        throw std::runtime_error("hashing failed");
    return hex(bytes);
}

// "SALT:KEY"
std::string stretch(std::string_view password, std::string_view salt) {
    // The salt goes in as its characters, not decoded from hex: the 16 bytes of hashPassword count
    // as 32 bytes here.
    const Bytes salt_bytes(salt.begin(), salt.end());
    Bytes key(32);
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt_bytes.data(),
                           static_cast<int>(salt_bytes.size()), password_rounds, EVP_sha256(),
                           static_cast<int>(key.size()), key.data()))
        throw std::runtime_error("hashing the password failed");
    return fmt::format("{}:{}", salt, hex(key));
}

} // namespace

std::string sha1Hex(std::string_view text) {
    return digest(EVP_sha1(), text);
}

bool sameSecret(std::string_view a, std::string_view b) {
    // The sizes must be compared first, because CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string newToken() {
    return hex(randomBytes(20));
}

std::string hashToken(std::string_view token) {
    return digest(EVP_sha256(), token);
}

std::string hashPassword(std::string_view password) {
    return stretch(password, hex(randomBytes(16)));
}

bool passwordMatches(std::string_view password, std::string_view hash) {
    // The salt is what stands before the first colon. With no colon the whole text becomes the
    // salt, and the result is longer than `hash`, so it cannot match.
    return sameSecret(stretch(password, hash.substr(0, hash.find(':'))), hash);
}

std::string randomSalt() {
    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string salt;
    // The remainder picks one of 36 characters: a byte of 37 gives index 1, "b".
    for (const unsigned char byte : randomBytes(7)) salt += alphabet[byte % alphabet.size()];
    return salt;
}

} // namespace glyph::server
