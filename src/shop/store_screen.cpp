/*
 * Builds the store page: rows for buying coins, earning them and unlocking categories, and a tab
 * that leads to the paid edition. The device model, the player's record and the settings decide
 * which of these appear. The rows only lead on, to the purchases prompt, the offer wall or the
 * categories page; nothing is bought here.
 */
#include "account/fetch.hpp"
#include "frame/buttons.hpp"
#include "frame/device.hpp"
#include "frame/format.hpp"
#include "frame/pages.hpp"
#include "kit/action_item.hpp"
#include "kit/backgrounds.hpp"
#include "menus/list_page.hpp"
#include "shop/offerwall.hpp"
#include "shop/purchases_prompt.hpp"
#include "shop/rows.hpp"
#include "shop/screens.hpp"

#include <fmt/format.h>

namespace glyph::shop {
namespace {

void openPaidEdition(App& app) {
    const GenConfig& config = app.gen_config;
    app.engine.device.openURL(isAndroid(app) ? config.premium_store_url_android
                                             : config.premium_store_url_apple);
    user::getUser(app, {}, false);
}

/// Hangs from behind the panel's lower edge.
void addRemoveAdsTab(App& app, Group& content, const Bounds& panel) {
    // How far the tab's top lies above the panel's lower edge. With an offset of 20 it is 16 in
    // layout version 2 and 25 in the others.
    const double tucked = app.overall_config.tab_y_offset + (app.game_config.layout_version == 2 ? -4 : 5);
    auto tab = GameUtils::GetBubbleTab(app, "Remove Ads!", 110, true, true);
    // Index 0 puts the tab behind everything already in the group, so the panel covers its upper
    // part.
    content.insert(0, tab);
    tab->place(Anchor::TopRight, panel.xMax - 10, panel.yMax - tucked);

    // The tab lies at the back, so an invisible strip in front of the content takes the taps for
    // it. It copies the tab's position and must therefore be made after the tab is placed.
    auto strip = content.insert(app.display.newRect(0, 0, tab->width(), 30, {0, 0, 0, 0}));
    strip->place(Anchor::TopRight, tab->x, tab->y);
    makeTapable(strip, [&app] { openPaidEdition(app); });
}

std::string balanceLine(const App& app) {
    // A player who is not loaded and one without a known balance both give an empty line. A
    // balance of 0 is shown, with the plural name; only 1 takes the singular.
    const auto coins = app.user.info ? app.user.info->coins() : std::nullopt;
    if (!coins) return "";
    const GenConfig& config = app.gen_config;
    return fmt::format("You have {} {}", *coins,
                       *coins == 1 ? config.currency_name_singular : config.currency_name);
}

} // namespace

Ref<PageGroup> store(App& app, const PageParams&) {
    const std::string& currency = app.gen_config.currency_name;
    const std::string& categories = app.game_config.category_label_plural;
    const bool sellsCoins = app.engine.device.info().model != "Kindle Fire";
    // Offers need a device on which coins are sold and a loaded player whose record allows them;
    // until the player is loaded, the row is missing.
    const bool offersCoins = sellsCoins && app.user.info && asFlag(app.user.info->show_earn_tab);

    ListPage list(app);
    list.addTab("U Need? We Got.");
    // The taller panel makes room for the row of free coins.
    const auto panel = list.addPanel(offersCoins ? 190 : 130);
    // The tab hangs from the panel's edge, so the panel has to exist first. In premium mode there
    // is no tab.
    if (!app.settings.premium_mode) addRemoveAdsTab(app, *list.content, panel->boundsInParent());
    list.y -= 3;
    // The balance line is worked out while the page is built, so it shows the coins of that
    // moment.
    if (sellsCoins)
        list.addRow("Buy More " + currency, {.icon = "images/icons/money_icon.png",
                                             .top_item = true,
                                             .tag_line = balanceLine(app),
                                             .tap = [&app] { GameUtils::ShowPurchasesPrompt(app); }});
    if (offersCoins && !app.debug.debug_earn)
        list.addRow("Get Free " + currency, {.icon = starIcon(app),
                                             .top_item = true,
                                             .tag_line = "Earn coins from offers",
                                             .tap = [&app] { offerwall::show(app); }});
    // This row does not depend on the device or the player. The label comes from the
    // configuration, but the page opened is always "categories", so rewording the label does not
    // affect where it leads.
    list.addRow("Unlock " + capitalize(categories),
                {.icon = "images/icons/store_icon.png",
                 .bottom_item = true,
                 .tag_line = "use your coins to unlock more " + categories,
                 .tap = [&app] { GamePages::ChangePage(app, "categories"); }});
    return list.finish();
}

} // namespace glyph::shop
