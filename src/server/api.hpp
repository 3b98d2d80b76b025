#pragma once

#include "server/call.hpp"
#include "server/local_server.hpp"

namespace glyph::server {

// Checks a request's signature and token, runs its action and wraps the outcome in the reply envelope.
// Throws on a failure of the server's own, which must not look like a refusal: that would cost the
// player their token.
Response answerAction(Database& db, const Options& options, std::string_view name, const Request& request);

} // namespace glyph::server
