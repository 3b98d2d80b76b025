#pragma once

#include "frame/app.hpp"

namespace glyph::game {

/// The word game's screens, and its definitions in place of the kit's and the saga layer's.
void install(App& app);

} // namespace glyph::game
