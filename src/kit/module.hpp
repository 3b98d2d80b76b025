#pragma once

#include "frame/app.hpp"

namespace glyph::kit {

/// Fills the slots through which the frame calls the kit, and those that later modules redefine.
void install(App& app);

} // namespace glyph::kit
