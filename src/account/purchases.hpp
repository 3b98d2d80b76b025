#pragma once

#include "engine/services/store.hpp"
#include "frame/app.hpp"

namespace glyph::user {

/// The store's one transaction listener.
void transactionCallback(App& app, const StoreTransactionEvent& event);
/// Confirms a purchase to the server, and finishes it with the store once the server has answered.
/// `platform` is "ios" or "android".
void addPremium(App& app, const StoreTransaction& transaction, const std::string& platform);

/// Lists the coin products and opens the screen "storeitems" with them.
void getStoreItems(App& app);
/// The ids of the coin packs in this device's store.
const std::vector<std::string>& coinProductIds(const App& app);
/// The three coin packs, for a store that cannot list its products.
std::vector<StoreProduct> fallbackCoinProducts(const App& app);

} // namespace glyph::user
