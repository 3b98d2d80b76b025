#pragma once

#include "frame/app.hpp"

namespace glyph {

namespace GameUtils {

/// Lists the coin packs with their prices, and offers the offer wall.
void ShowPurchasesPrompt(App& app);

} // namespace GameUtils

namespace shop {

/// Hands the product to the store and shows the activity indicator, which the store's listener hides.
void startPurchase(App& app, const std::string& productId);

} // namespace shop
} // namespace glyph
