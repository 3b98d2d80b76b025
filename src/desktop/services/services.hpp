#pragma once

#include "desktop/platform.hpp"

namespace glyph::desktop {

/// Gives the engine the desktop's forms of the phone services: alerts and text fields, web views, the share
/// sheet, and a simulated store, social network and offer wall. Call it before the game starts.
void installServices(Engine& engine, Platform& platform);

} // namespace glyph::desktop
