#pragma once

#include "frame/app.hpp"

namespace glyph {

/// Installs the modules, loads the saved state, starts listening to the platform and opens the first screen.
void startUp(App& app);

} // namespace glyph
