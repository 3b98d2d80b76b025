#pragma once

#include "frame/app.hpp"

namespace glyph::game {

/// The game's GetLivesGroup: a heart with the lives and their countdown, for a screen's top-left corner.
Ref<Group> livesCorner(App& app, const Ref<PageGroup>& screen);

} // namespace glyph::game
