#pragma once

#include <string>
#include <string_view>

namespace glyph::desktop::utf8 {

/// Any bytes as text that can be shown: what is not UTF-8 becomes U+FFFD, a tab a blank, and the other
/// control characters but the line feed are dropped. The functions below expect such a text.
std::string printable(std::string_view bytes);

std::size_t length(std::string_view text);
/// Where the character of that number begins, counted from 0; the text's size beyond the last.
std::size_t offsetOf(std::string_view text, std::size_t character);
std::string_view firstCharacters(std::string_view text, std::size_t count);

} // namespace glyph::desktop::utf8
