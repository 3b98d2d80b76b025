#include "account/store_items.hpp"

#include "frame/device.hpp"
#include "frame/pages.hpp"

namespace glyph::user {
namespace {

void showStoreItems(App& app, const std::vector<StoreProduct>& products) {
    Json list = Json::array();
    for (const StoreProduct& product : products) {
        list.push_back({{"productIdentifier", product.productIdentifier},
                        {"title", product.title},
                        {"description", product.description},
                        {"localizedPrice", product.localizedPrice}});
        if (product.price) list.back()["price"] = *product.price;
    }
    GamePages::ChangePage(app, "storeitems", {.api_call = true, .result = {{"products", list}}});
}

} // namespace

const std::vector<std::string>& coinProductIds(const App& app) {
    return isAndroid(app) ? app.gen_config.android_product_ids : app.gen_config.product_ids;
}

std::vector<StoreProduct> fallbackCoinProducts(const App& app) {
    constexpr std::array prices{"$0.99", "$4.99", "$19.99"};
    const GenConfig& config = app.gen_config;
    const std::vector<std::string>& ids = coinProductIds(app);
    std::vector<StoreProduct> products;
    for (std::size_t i = 0; i < std::min(prices.size(), ids.size()); ++i) {
        const std::string tier = i < config.product_tiers.size() ? config.product_tiers[i] + " " : "";
        products.push_back({.productIdentifier = ids[i],
                            .title = tier + config.game_name + " Coins",
                            .description = "For redemption on " + config.game_name,
                            .localizedPrice = prices[i]});
    }
    if (!products.empty()) products.front().price = "0.99";
    return products;
}

void getStoreItems(App& app) {
    const auto& store = app.engine.services.store;
    if (!store || !store->canLoadProducts()) return showStoreItems(app, fallbackCoinProducts(app));
    store->loadProducts(coinProductIds(app), [&app](const auto& products) { showStoreItems(app, products); });
}

} // namespace glyph::user
