#pragma once

#include "game/wheel_level.hpp"

namespace glyph::GameUtils {

/// Busts, spins or time, coins, points and the message line, each recorded in the current game. On a
/// level with a time limit it also starts the countdown.
Ref<StatusPanel> GetStatusPanel(App& app);

} // namespace glyph::GameUtils
