#pragma once

#include "frame/app.hpp"

namespace glyph::GameUtils {

/// The modal in front of a wall: invite friends, or buy a level bump. False, and nothing shows, when the
/// level that the player has attained is no wall.
bool ShowPaywall(App& app);

} // namespace glyph::GameUtils
