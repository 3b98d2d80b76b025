#pragma once

#include "frame/app.hpp"

// The kit of the wheel-spinning phrase game. Start-up never loads it, and its play screen, "playlevel",
// is not part of this game.

namespace glyph::wheel {

/// Replaces the content table and the level operations with the wheel game's.
void install(App& app);

} // namespace glyph::wheel
