/*
 * Reads request parameters as text, whole numbers or lists, and refuses numbers that are
 * malformed.
 */
#include "server/call.hpp"

#include <charconv>
#include <sstream>

namespace glyph::server {

std::string Call::text(const std::string& key) const {
    const auto found = params.find(key);
    return found == params.end() ? "" : found->second;
}

std::int64_t Call::number(const std::string& key) const {
    const std::string digits = text(key);
    const char* const end = digits.data() + digits.size();
    std::int64_t value = 0;
    const auto [stop, fault] = std::from_chars(digits.data(), end, value);
    // The whole text must be used up, so "12x", an empty value and a number too large for 64 bits
    // are refused, while "-5" passes.
    if (fault != std::errc() || stop != end) throw Refusal("The request has no valid " + key);
    return value;
}

std::int64_t Call::number(const std::string& key, std::int64_t when_absent) const {
    return params.contains(key) ? number(key) : when_absent;
}

std::vector<std::string> Call::list(const std::string& key) const {
    std::vector<std::string> items;
    std::istringstream stream(text(key));
    // An empty item in the middle is kept but one at the end is not: "a,,b" gives three items and
    // "a," gives one.
    for (std::string item; std::getline(stream, item, ',');) items.push_back(item);
    return items;
}

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace glyph::server
