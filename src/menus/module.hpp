#pragma once

#include "frame/app.hpp"

namespace glyph::menus {

/// Defines the help, web view, settings and leaderboard screens, and the fetch of profile pictures.
void install(App& app);

} // namespace glyph::menus
