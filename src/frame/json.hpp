#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Readers for JSON that comes from outside: none of them throws, whatever it is given.

namespace glyph {

using Json = nlohmann::json;

/// Absent when the text is not JSON, or is nested too deeply to be handled safely.
std::optional<Json> parseJson(std::string_view text, int deepest = 64);
/// Bytes that are not UTF-8 are replaced.
std::string toJsonText(const Json& value);

/// Null when the value is no object or has no such member.
const Json& member(const Json& value, std::string_view key);
/// The elements of a list or the values of an object; nothing for anything else.
std::vector<std::reference_wrapper<const Json>> elements(const Json& value);

/// A finite number, also one sent as text.
std::optional<double> asNumber(const Json& value);
/// The same without its fraction; absent beyond a billion either way, so that sums cannot overflow.
std::optional<int> asInt(const Json& value);
/// Seconds since the epoch, or a span of them.
std::optional<std::int64_t> asSeconds(const Json& value);
/// A text, or a number as text with every digit of a whole one. Ids are compared in this form.
std::optional<std::string> asText(const Json& value);
/// A member as text; empty when it is missing or is no text or number.
std::string memberText(const Json& value, std::string_view key);
/// False for null, false, 0, "0" and "".
bool asFlag(const Json& value);

} // namespace glyph
