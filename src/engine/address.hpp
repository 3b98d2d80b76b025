#pragma once

#include <string>
#include <string_view>

namespace glyph {

/// In lower case; empty for a relative address.
std::string schemeOf(std::string_view address);
/// Whether the scheme is http or https.
bool isWebAddress(std::string_view address);

struct AddressParts {
    std::string scheme;
    /// In lower case, without user and port. Empty when there is none, or when browsers disagree on it.
    std::string host;
    std::string path;
    std::string query;
};

/// Nothing is decoded. A relative address has no parts.
AddressParts parseAddress(std::string_view address);

/// A "%" that two hexadecimal digits do not follow stays as it is.
std::string percentDecode(std::string_view text);

} // namespace glyph
