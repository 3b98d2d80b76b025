#pragma once

#include "frame/app.hpp"

namespace glyph::game {

/// A field of coloured letter tiles that overhangs the screen. They twinkle until the screen changes.
Ref<Group> tileBackdrop(App& app, double tileSize);

} // namespace glyph::game
