#pragma once

#include "frame/app.hpp"

// What the switch debug_memory shows.

namespace glyph {

void createMemoryTexts(App& app);
void refreshMemoryTexts(App& app);

/// Dumps how much the shared state holds, and how that has changed since the last census.
void takeCensus(App& app);

} // namespace glyph
