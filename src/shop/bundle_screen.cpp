/*
 * Builds the bundle offer page from the player's record: a pitch with the price, a row for each
 * category and a buy button. The helpers place their parts relative to list.y, so the order of
 * calls in bundleoffer is the order on the page. Buying is handed to user::startPurchase.
 */
#include "account/purchases.hpp"
#include "frame/tables.hpp"
#include "frame/text.hpp"
#include "frame/widgets.hpp"
#include "kit/buttons.hpp"
#include "kit/widgets.hpp"
#include "menus/list_page.hpp"
#include "menus/names.hpp"
#include "shop/rows.hpp"
#include "shop/screens.hpp"

#include <fmt/format.h>

namespace glyph::shop {
namespace {

void addPitch(App& app, ListPage& list, const std::string& price) {
    auto pitch = list.content->insert(centerText(
        app, "Today only: You can purchase all of these 5 categories for only $" + shortened(price, 12),
        centerX(app), list.y + 21, 11,
        {.color = cl_black, .font = std::string(systemFontBold), .width = 250}));
    pitch->align = Align::center;
    // Moves the cursor past the pitch, so that the rows start below it.
    list.y += 32;
}

void addCategories(App& app, ListPage& list, const std::vector<CategoryRecord>& bundle) {
    for (const CategoryRecord& category : bundle) {
        ActionItemOptions row = categoryRow(category, ownsCategory(app, category.id),
                                            fmt::format("Normal price - {} coins", category.cost));
        row.top_item = true;
        // The last row is recognised by its address, so the loop variable must stay a reference; a
        // copy would never match. With an empty bundle the loop does not run and back() is not
        // reached.
        row.bottom_item = &category == &bundle.back();
        list.addRow(category.name, row);
    }
}

void addBuyButton(App& app, ListPage& list, double panelRight) {
    list.content->insert(GameUtils::GetBreak(app, 0, 0, 270))
        ->place(Anchor::CenterRight, panelRight - 10, list.y + 8);
    // The product id is read at the tap, not when the page is built, so a configuration loaded in
    // between takes effect.
    const auto buy = [&app] { user::startPurchase(app, app.gen_config.bundle_product_id); };
    auto button = list.content->insert(
        GameUtils::GetButton(app, "Buy Bundle", 100, 25, {.color = ButtonColor::good, .onTap = buy}));
    button->place(centerX(app), list.y + 24);
    dance(app, button);
}

} // namespace

Ref<PageGroup> bundleoffer(App& app, const PageParams&) {
    // Takes the place of a player who is not loaded yet. `player` may refer to it, so it has to
    // live as long as the function.
    const PlayerInfo nobody;
    const PlayerInfo& player = app.user.info ? *app.user.info : nobody;
    const auto bundle = readCategories(player["bundle_categories"]);

    ListPage list(app);
    list.addTab("Changed Daily!");
    // The base height serves up to five categories, and each further one adds 58: seven give 380 +
    // 116 = 496, three still give 380.
    const auto panel = list.addPanel(380 + 58 * std::max(0, count(bundle) - 5));
    addPitch(app, list, player.text("bundle_offer_price"));
    addCategories(app, list, bundle);
    addBuyButton(app, list, panel->boundsInParent().xMax);
    // On a short screen the button would start out under the navigation bar.
    return list.finish({.top = gameHeight(app) < 500 ? 51.0 : 70.0});
}

} // namespace glyph::shop
