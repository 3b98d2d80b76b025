#pragma once

#include "frame/app.hpp"

namespace glyph {

/// Keeps the game upright: every layout is a portrait one, so the whole stage turns when the device
/// is held upside down.
void followOrientation(App& app);

} // namespace glyph
