#pragma once

#include "server/database.hpp"

namespace glyph::server {

// The scenarios for a player on this level, keyed by level number: from level 1 to 100 beyond theirs.
Json scenariosFor(std::int64_t player_level);

} // namespace glyph::server
