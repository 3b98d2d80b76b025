#pragma once

#include "frame/app.hpp"

namespace glyph::account {

/// The framework's definitions of the player layer's slots.
void install(App& app);
/// The game's own merge, sync and life refill, in place of the framework's.
void installGameDefinitions(App& app);

} // namespace glyph::account
