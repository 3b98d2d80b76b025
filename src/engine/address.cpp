/*
 * Splits an address into scheme, host, path and query, and decodes percent escapes. parseAddress
 * works from left to right on a shrinking view: takeUntil removes what it returns, so the parts
 * have to be taken in this order. Without a scheme it returns with all parts empty.
 */
#include "engine/address.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace glyph {
namespace {

/// Takes from the front of `rest` all that stands before the first of the `stops`.
std::string_view takeUntil(std::string_view& rest, std::string_view stops) {
    // If no stop occurs, find_first_of gives npos and the whole rest is taken.
    const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
    rest.remove_prefix(taken.size());
    return taken;
}

std::string hostOf(std::string_view authority) {
    const auto disputed = [](unsigned char letter) { return letter <= ' ' || letter == '\\'; };
    // A space, control character or backslash anywhere leaves the host empty.
    if (std::ranges::any_of(authority, disputed)) return {};
    // The last "@" ends the user part, so u@v@host:80 leaves host:80.
    if (const auto at = authority.rfind('@'); at != authority.npos) authority.remove_prefix(at + 1);
    // A closing bracket at the end means an IPv6 host without a port, whose colons must stay:
    // [::1] is kept, and [::1]:80 loses only :80.
    if (!authority.ends_with(']')) authority = authority.substr(0, authority.rfind(':'));
    std::string host;
    for (const unsigned char letter : authority) host += static_cast<char>(std::tolower(letter));
    return host;
}

} // namespace

std::string schemeOf(std::string_view address) {
    std::string scheme;
    for (const unsigned char letter : address) {
        if (letter == ':') return scheme;
        const bool follows = std::isdigit(letter) || letter == '+' || letter == '-' || letter == '.';
        // Digits and signs count only after a first letter: "a1:" gives "a1", while "1a:" has no
        // scheme.
        if (!std::isalpha(letter) && (scheme.empty() || !follows)) break;
        scheme += static_cast<char>(std::tolower(letter));
    }
    return {};
}

bool isWebAddress(std::string_view address) {
    const std::string scheme = schemeOf(address);
    return scheme == "http" || scheme == "https";
}

AddressParts parseAddress(std::string_view address) {
    AddressParts parts{.scheme = schemeOf(address)};
    if (parts.scheme.empty()) return parts;
    std::string_view rest = address.substr(parts.scheme.size() + 1);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        parts.host = hostOf(takeUntil(rest, "/?#"));
    }
    parts.path = takeUntil(rest, "?#");
    if (rest.starts_with('?')) parts.query = takeUntil(rest, "#").substr(1);
    return parts;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must lie inside the text and both must be consumed: "%41" becomes "A", but
        // "%4G" stays.
        const bool escaped = text[i] == '%' && i + 2 < text.size() &&
                             std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += escaped ? static_cast<char>(byte) : text[i];
        if (escaped) i += 2;
    }
    return decoded;
}

} // namespace glyph
