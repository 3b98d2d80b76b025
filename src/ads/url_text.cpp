#include "ads/url_text.hpp"

#include "frame/format.hpp"

#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace glyph::ads {

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    std::size_t done = 0;
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, done)) {
        result.append(text, done, at - done).append(to);
        done = at + from.size();
    }
    return result.append(text, done);
}

std::string formEncode(const std::string& text) {
    std::string encoded;
    for (const unsigned char byte : replaceAll(text, "\n", "\r\n")) {
        if (byte == ' ')
            encoded += '+';
        else if (byte < 128 && std::isalnum(byte))
            encoded += static_cast<char>(byte);
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        const bool escaped = text[i] == '%' && i + 2 < text.size() &&
                             std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += escaped ? static_cast<char>(byte) : text[i];
        if (escaped) i += 2;
    }
    return decoded;
}

std::string queryValue(std::string query, std::string_view key) {
    for (const auto& [entity, letter] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}})
        query = replaceAll(query, entity, letter);
    const std::string start = fmt::format("{}=", key);
    for (const std::string& pair : explode('&', query))
        if (pair.starts_with(start)) return percentDecode(pair.substr(start.size()));
    return {};
}

} // namespace glyph::ads
