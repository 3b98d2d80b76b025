#pragma once

#include "frame/app.hpp"

namespace glyph::game {

/// The word game's GameOutcome: ends the level, once. It reports the points, stores the progress and
/// opens the green or red card over the play screen.
void finishLevel(App& app);

} // namespace glyph::game
