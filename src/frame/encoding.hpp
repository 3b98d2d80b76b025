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

} // namespace glyph
