#include "frame/json.hpp"

#include "frame/format.hpp"

namespace glyph {
namespace {

// Copying and printing a value recurse, so depth is the one thing that could exhaust the stack.
bool nestedTooDeeply(std::string_view text, int deepest) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString) {
            if (c == '\\') ++i;
            continue;
        }
        if (c == ']' || c == '}') --depth;
        if ((c == '[' || c == '{') && ++depth > deepest) return true;
    }
    return false;
}

template <class Whole>
std::optional<Whole> asWhole(const Json& value, double limit) {
    const auto number = asNumber(value);
    if (!number || std::abs(*number) > limit) return std::nullopt;
    return static_cast<Whole>(*number);
}

} // namespace

std::optional<Json> parseJson(std::string_view text, int deepest) {
    if (nestedTooDeeply(text, deepest)) return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string toJsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& value, std::string_view key) {
    static const Json none;
    const auto found = value.find(key);
    return found == value.end() ? none : *found;
}

std::vector<std::reference_wrapper<const Json>> elements(const Json& value) {
    if (!value.is_structured()) return {};
    return {value.begin(), value.end()};
}

std::optional<double> asNumber(const Json& value) {
    if (value.is_string()) return toNumber(value.get_ref<const std::string&>());
    if (!value.is_number() || !std::isfinite(value.get<double>())) return std::nullopt;
    return value.get<double>();
}

std::optional<int> asInt(const Json& value) {
    return asWhole<int>(value, 1e9);
}

std::optional<std::int64_t> asSeconds(const Json& value) {
    return asWhole<std::int64_t>(value, 1e12);
}

std::optional<std::string> asText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    if (value.is_number()) return numberText(value.get<double>());
    return std::nullopt;
}

std::string memberText(const Json& value, std::string_view key) {
    return asText(member(value, key)).value_or("");
}

bool asFlag(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (const auto number = asNumber(value)) return *number != 0;
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    return !value.is_null();
}

} // namespace glyph
