#pragma once

#include <string>
#include <string_view>

namespace glyph::server {

std::string sha1Hex(std::string_view text);

// Takes the same time wherever the two differ.
bool sameSecret(std::string_view a, std::string_view b);

std::string newToken();
// A token is too long to guess, so a fast hash keeps it safe.
std::string hashToken(std::string_view token);

// Salted and slow on purpose.
std::string hashPassword(std::string_view password);
bool passwordMatches(std::string_view password, std::string_view hash);

} // namespace glyph::server
