#pragma once

#include "frame/app.hpp"

// The way from any screen into the current level.

namespace glyph::game {

/// Covers the screen, so that nothing more can be tapped.
void blockScreen(App& app);
/// Opens the current level through a circle that grows from that point, given from the screen's centre.
void openCurrentLevel(App& app, Point circle = {});
/// Blocks the screen at once and opens the level a moment later.
void startCurrentLevel(App& app, Point circle = {});

} // namespace glyph::game
