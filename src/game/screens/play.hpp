#pragma once

#include "frame/app.hpp"

namespace glyph::game {

/// Plays the parameters' `level`, or else the current one, on a fresh board.
Ref<PageGroup> play(App& app, const PageParams& params);

} // namespace glyph::game
