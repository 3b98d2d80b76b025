/*
 * Encodes and reads the text of forms and queries. `replaceAll` does the groundwork for the other
 * two.
 */
#include "ads/url_text.hpp"

#include "engine/address.hpp"
#include "frame/format.hpp"

#include <cctype>
#include <fmt/format.h>

namespace glyph::ads {

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    std::size_t done = 0;
    // `from` must not be empty: it would be found at `done` again and again, and the loop would
    // not end.
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, done)) {
        result.append(text, done, at - done).append(to);
        done = at + from.size();
    }
    return result.append(text, done);
}

std::string formEncode(const std::string& text) {
    std::string encoded;
    // The unsigned byte keeps values above 127 positive for the test and the escape. "a b" and a
    // line feed become "a+b%0D%0A".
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

std::string queryValue(std::string query, std::string_view key) {
    // Entities go before the split, or "a=1&amp;b=2" would give a key "amp;b". Decoding comes
    // after it, so an escaped "&" stays within its value.
    for (const auto& [entity, letter] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}})
        query = replaceAll(query, entity, letter);
    const std::string start = fmt::format("{}=", key);
    for (const std::string& pair : explode('&', query))
        if (pair.starts_with(start)) return percentDecode(pair.substr(start.size()));
    return {};
}

} // namespace glyph::ads
