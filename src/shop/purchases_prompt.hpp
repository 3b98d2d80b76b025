#pragma once

#include "frame/app.hpp"

namespace glyph::GameUtils {

/// Lists the coin packs with their prices, and offers the offer wall.
void ShowPurchasesPrompt(App& app);

} // namespace glyph::GameUtils
