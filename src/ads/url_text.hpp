#pragma once

#include <string>
#include <string_view>

namespace glyph::ads {

/// What is put in is not searched again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// As a browser sends a form's value: line breaks as CR LF, blanks as "+", upper-case escapes.
std::string formEncode(const std::string& text);

/// The decoded value of a key in a query that may have been written for HTML; empty when it is missing.
std::string queryValue(std::string query, std::string_view key);

} // namespace glyph::ads
