#pragma once

#include "engine/services/store.hpp"
#include "frame/app.hpp"

namespace glyph::user {

/// Lists the coin products and opens the screen "storeitems" with them.
void getStoreItems(App& app);
/// The ids of the coin packs in this device's store.
const std::vector<std::string>& coinProductIds(const App& app);
/// The three coin packs, for a store that cannot list its products.
std::vector<StoreProduct> fallbackCoinProducts(const App& app);

} // namespace glyph::user
