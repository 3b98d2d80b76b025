#pragma once

#include "frame/app.hpp"

namespace glyph::game {

/// The game's home. Each visit sends the progress to the server.
Ref<PageGroup> mainpage(App& app, const PageParams& params);

} // namespace glyph::game
