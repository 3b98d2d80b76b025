#pragma once

#include "frame/app.hpp"

namespace glyph::game {

/// The game's content table, and its button, modal panel and activity indicator in place of the kit's.
void installKitHooks(App& app);

} // namespace glyph::game
