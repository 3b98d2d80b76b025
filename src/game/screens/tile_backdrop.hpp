#pragma once

#include "frame/app.hpp"

namespace glyph::game {

/// A field of coloured letter tiles that overhangs the screen. They twinkle until the screen changes.
/// A tile that lies under one of the `blankAt` points of the screen shows no letter.
Ref<Group> tileBackdrop(App& app, double tileSize, const std::vector<Point>& blankAt = {});

} // namespace glyph::game
