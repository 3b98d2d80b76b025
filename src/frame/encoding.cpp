/*
 * Turns bytes into text of a limited alphabet: a hexadecimal digest, URL-safe Base64 or percent
 * escapes. The functions are independent and keep no state.
 */
#include "frame/encoding.hpp"

#include <fmt/format.h>

// The EVP interface would load OpenSSL's providers and configuration before the first screen.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>

namespace glyph {

std::string sha1Hex(std::string_view bytes) {
    SHA_CTX context;
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1_Init(&context);
    SHA1_Update(&context, bytes.data(), bytes.size());
    SHA1_Final(digest.data(), &context);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string base64url(std::string_view bytes) {
    // Four characters for every three bytes begun, so 4 bytes need 8. EVP_EncodeBlock also writes
    // a closing NUL, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                    reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::string urlEscape(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        // Works byte by byte, so a space becomes "%20" and a two-byte UTF-8 character becomes two
        // escapes, such as "%c3%a9".
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (plain)
            text += c;
        else
            text += fmt::format("%{:02x}", static_cast<unsigned char>(c));
    }
    return text;
}

} // namespace glyph
