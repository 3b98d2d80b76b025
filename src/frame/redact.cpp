#include "frame/redact.hpp"

#include "frame/app.hpp"

namespace glyph {
namespace {

constexpr std::string_view secretNames[] = {
    "api_token",        "facebook_access_token",
    "access_token",     "token",
    "password",         "transaction_receipt",
    "receipt",          "originalReceipt",
    "password_confirm", "api_salt",
    "password_salt",    "security_token",
    "appSecret",        "appSignature",
    "appToken",         "appKey",
};

constexpr std::size_t npos = std::string_view::npos;

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

struct Span {
    std::size_t begin;
    std::size_t end;
};

Span upTo(std::string_view text, std::size_t begin, std::string_view stops) {
    return {begin, std::min(text.find_first_of(stops, begin), text.size())};
}

/// The value of the parameter or member whose name ends at `at`; empty when no value follows.
Span valueAfter(std::string_view text, std::size_t at) {
    if (at < text.size() && text[at] == '=') return upTo(text, at + 1, "&# \t\r\n\"");

    // The backslashes are those of JSON that was itself sent as a text.
    const std::size_t colon = text.find_first_not_of("\\\" \t\r\n", at);
    if (colon == npos || text[colon] != ':' || text.substr(at, colon - at).find('"') == npos) return {at, at};
    const std::size_t first = text.find_first_not_of(" \t\r\n\\", colon + 1);
    if (first == npos) return {at, at};
    if (text[first] != '"') return upTo(text, first, ",}]");

    const bool escaped = text[first - 1] == '\\';
    std::size_t end = first + 1;
    while (end < text.size() && text[end] != '"') end += !escaped && text[end] == '\\' ? 2 : 1;
    return {first + 1, std::min(end, text.size())};
}

void drop(std::string& text, std::string_view secret) {
    // Anything shorter is no secret, and would eat ordinary words.
    constexpr std::size_t shortest = 6;
    if (secret.size() < shortest) return;
    for (std::size_t at = text.find(secret); at != npos; at = text.find(secret, at))
        text.erase(at, secret.size());
}

} // namespace

bool isSecretName(std::string_view key) {
    return std::ranges::find(secretNames, key) != std::end(secretNames);
}

std::string redactText(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at;
        while (end < text.size() && isNameCharacter(text[end])) ++end;
        const Span value = isSecretName(text.substr(at, end - at)) ? valueAfter(text, end) : Span{end, end};
        if (value.end == at) {
            kept += text[at++];
            continue;
        }
        kept += text.substr(at, value.begin - at);
        at = value.end;
    }
    return kept;
}

std::string redactText(const App& app, std::string_view text) {
    std::string kept = redactText(text);
    drop(kept, app.appstate.api_token.value_or(""));
    drop(kept, app.appstate.facebook_access_token.value_or(""));
    drop(kept, app.gen_config.api_salt);
    drop(kept, app.gen_config.password_salt);
    drop(kept, app.gen_config.offerwall_security_token);
    drop(kept, app.gen_config.android_offerwall_security_token);
    if (app.user.info) drop(kept, app.user.info->text("facebook_access_token"));
    return kept;
}

void removeSecrets(Json& value) {
    if (!value.is_structured()) return;
    if (value.is_object())
        for (const std::string_view name : secretNames) value.erase(name);
    for (Json& inner : value) removeSecrets(inner);
}

} // namespace glyph
