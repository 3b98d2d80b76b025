/*
 * Shows the prompt that sells coin packs. ShowPurchasesPrompt opens the frame with a loading text,
 * then obtains products from the store or from the fallback list; both ways end in showProducts,
 * which swaps the text for the rows. A tap on a price closes the prompt and starts that purchase.
 */
#include "shop/purchases_prompt.hpp"

#include "account/purchases.hpp"
#include "account/store_items.hpp"
#include "frame/display_utils.hpp"
#include "frame/fit_width.hpp"
#include "frame/log.hpp"
#include "frame/text.hpp"
#include "kit/buttons.hpp"
#include "kit/modal.hpp"
#include "shop/offerwall.hpp"

namespace glyph {
namespace {

// The distance between row centres. The row backgrounds are 5 lower than this, which leaves a gap
// between them.
constexpr double rowStep = 40;

void logProducts(const App& app, const std::vector<StoreProduct>& products) {
    for (const StoreProduct& product : products)
        dump(app, {{"productIdentifier", product.productIdentifier},
                   {"title", product.title},
                   {"localizedPrice", product.localizedPrice}});
}

void addProductRow(App& app, Group& list, const StoreProduct& product, double y) {
    const bool landscape = app.game_config.landscape_mode;
    const double width = landscape ? 250 : 170;
    // In landscape the button starts at 220, the background is 280 wide and the title is held to
    // 214; in portrait these are 140, 200 and 134.
    const double buttonX = width - 30;
    // The id is copied, because the product list may be gone by the time of the tap.
    const auto buy = [&app, id = product.productIdentifier] {
        GameUtils::KillModal(app);
        user::startPurchase(app, id);
    };
    // The dark title could not be read on the panel itself.
    list.insert(app.display.newRoundedRect(0, 0, buttonX + 60, rowStep - 5, 4, cl_light_grey))
        ->place(Anchor::CenterLeft, -5, y);
    auto title = list.insert(leftText(app, product.title, 2, y, landscape ? 14 : 11,
                                      {.color = cl_modalitemtext, .maxWidth = width}));
    // The price button begins 30 units before the end of the title's width, so a title that filled
    // it would run under the button: it keeps clear of it.
    fitWidth(*title, buttonX - 6);
    list.insert(GameUtils::GetButton(app, product.localizedPrice, 50, 25, {.onTap = buy}))
        ->place(Anchor::CenterLeft, buttonX, y);
}

Ref<Group> productList(App& app, const std::vector<StoreProduct>& products) {
    if (app.debug.debug_store) logProducts(app, products);
    auto list = app.display.newGroup();
    list->place(app.game_config.landscape_mode ? 105 : 65, 145);
    // The centre of the first row; the next ones follow at 58 and 98.
    double y = 18;
    // The rows follow the order of the configured ids, not that of the store's answer. An id the
    // store did not return is skipped without a gap, since y moves on only after a row is drawn.
    for (const std::string& id : user::coinProductIds(app)) {
        const auto product = std::ranges::find(products, id, &StoreProduct::productIdentifier);
        if (product == products.end()) continue;
        addProductRow(app, *list, *product, y);
        y += rowStep;
    }
    return list;
}

Ref<ButtonObject> earnButton(App& app) {
    const auto earn = [&app] {
        offerwall::show(app);
        GameUtils::KillModal(app);
    };
    auto button = GameUtils::GetButton(app, "Earn " + app.gen_config.currency_name, 120, 25,
                                       {.color = ButtonColor::good, .onTap = earn});
    button->place(Anchor::BottomCenter, centerX(app), 295);
    return button;
}

Ref<ModalFrame> coinFrame(App& app) {
    auto frame = GameUtils::InitModal(app, gameWidth(app) / 1.5, app.game_config.landscape_mode ? 185 : 250,
                                      {.title = "Get More " + app.gen_config.currency_name});
    // The resize has to come before panelBounds is read, as the cross and the coin picture are
    // placed from those bounds.
    frame->modal_bg->resize(330);
    const Bounds panel = frame->panelBounds();
    // The cross is placed for a wider panel than this one.
    frame->close_cross->x = std::min(frame->close_cross->x, panel.xMax - 15);
    frame->insert(app.display.newImage("images/coin_hoard.png"))
        ->place(Anchor::BottomCenter, centerX(app), panel.yMax - 10);
    return frame;
}

} // namespace

void GameUtils::ShowPurchasesPrompt(App& app) {
    const auto frame = coinFrame(app);
    const auto loading = frame->insert(centerText(app, "Loading...", centerX(app), centerY(app) - 40, 20,
                                                  {.color = cl_darkpassivetext, .bold = true}));
    // The button does not depend on the products, so it is there while they load. debug_earn
    // leaves it out.
    if (!app.debug.debug_earn) frame->insert(earnButton(app));

    // The frame and the loading text are captured by value, since the store may answer long after
    // this function has returned.
    const auto showProducts = [&app, frame, loading](const std::vector<StoreProduct>& products) {
        // The player may have closed the prompt while the products were loading; the answer is
        // then dropped. The test is for this very frame, so a prompt opened later is not filled by
        // an earlier request.
        if (!IsModalOpen(app, frame)) return;
        killGroup(loading);
        frame->insert(productList(app, products));
    };
    // Without a store that can load products, the fallback list is shown at once and the loading
    // text goes immediately.
    if (const auto& store = app.engine.services.store; store && store->canLoadProducts())
        store->loadProducts(user::coinProductIds(app), showProducts);
    else
        showProducts(user::fallbackCoinProducts(app));
}

} // namespace glyph
