#pragma once

#include "frame/app.hpp"

namespace glyph::shop {

/// Defines the store and bundle offer screens.
void install(App& app);

} // namespace glyph::shop
