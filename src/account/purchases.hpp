#pragma once

#include "engine/services/store.hpp"
#include "frame/app.hpp"

namespace glyph::user {

/// Hands the product to the store and shows the activity indicator, which the store's listener hides.
void startPurchase(App& app, const std::string& productId);
/// The store's one transaction listener.
void transactionCallback(App& app, const StoreTransactionEvent& event);
/// Confirms a purchase to the server, and finishes it with the store once the server has answered.
/// `platform` is "ios" or "android".
void addPremium(App& app, const StoreTransaction& transaction, const std::string& platform);

} // namespace glyph::user
