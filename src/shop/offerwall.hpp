#pragma once

#include "frame/app.hpp"

// The wall on which a player earns coins from advertisers' offers.

namespace glyph::offerwall {

/// Starts the plug-in for that player, 100 ms from now, unless it runs for them already; then runs `then`.
/// Without the present platform's credentials it says so in the log, and neither starts nor runs `then`.
void init_user_id(App& app, const std::string& user_id, Task then = {});

/// Launches the wall, once it has been started for the present player.
void show(App& app);

} // namespace glyph::offerwall
