#pragma once

#include "frame/app.hpp"

namespace glyph::matches {

/// Defines the category and match screens, which no screen of the word game leads to.
void install(App& app);

} // namespace glyph::matches
