#pragma once

#include "frame/json.hpp"

// Keeps tokens, passwords, receipts and salts out of the console, error reports and the cached reply.

namespace glyph {

struct App;

bool isSecretName(std::string_view key);

/// Empties the value of every secret query parameter and JSON member in a URL or a reply, whole or cut short.
std::string redactText(std::string_view text);
/// The same, and also drops the secrets that the app holds wherever else they stand in the text.
std::string redactText(const App& app, std::string_view text);

/// Removes the secret members at every depth.
void removeSecrets(Json& value);

} // namespace glyph
