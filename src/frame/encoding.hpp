#pragma once

#include <string>
#include <string_view>

namespace glyph {

/// Forty lower-case hexadecimal digits.
std::string sha1Hex(std::string_view bytes);
/// The URL-safe alphabet, with "=" padding.
std::string base64url(std::string_view bytes);
/// Every byte but ASCII letters, digits and "_" becomes "%" and two lower-case hexadecimal digits.
std::string urlEscape(std::string_view bytes);
/// A "%" that no two hexadecimal digits follow stays as it is.
std::string urlUnescape(std::string_view text);

} // namespace glyph
