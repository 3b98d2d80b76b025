/*
 * Provides the help list and the screen that shows a web address. Each row of the list is a link:
 * its tap changes to `webview` with the address in the parameters, and that screen loads it into a
 * view below its top bar. The FAQ and news rows exist only when the configuration names their
 * addresses, and the panel's height is worked out from the same two tests.
 */
#include "engine/services/web_views.hpp"
#include "frame/device.hpp"
#include "frame/encoding.hpp"
#include "frame/pages.hpp"
#include "kit/action_item.hpp"
#include "kit/backgrounds.hpp"
#include "menus/list_page.hpp"
#include "menus/screens.hpp"
#include "menus/top_bar.hpp"

namespace glyph::menus {
namespace {

std::string supportTicketAddress(const App& app) {
    const GameConfig& config = app.game_config;
    const auto& player = app.user.info;
    const auto field = [](const std::string& id, const std::string& value) {
        // Escaping keeps an `&` or `#` inside a value from cutting it short; the ids go in as
        // configured.
        return "&ticket[fields][" + id + "]=" + urlEscape(value);
    };
    return config.support_desk_url +
           "anonymous_requests/new?email=" + urlEscape(player ? player->email() : "") +
           field(config.support_field_app, app.settings.APP_LABEL) +
           field(config.support_field_username, player ? player->username() : "") +
           field(config.support_field_platform, isAndroid(app) ? "android" : "ios");
}

} // namespace

Ref<PageGroup> help(App& app, const PageParams&) {
    const std::string& faq = app.game_config.faq_page;
    const std::string& news = app.game_config.facebook_page;
    const auto show = [&app](const std::string& url) -> Task {
        // The address is copied into the task, because the one for the support form is a temporary
        // string.
        return [&app, url] { GamePages::ChangePage(app, "webview", {.url = url}); };
    };

    ListPage list(app);
    list.addTab("Got Your Back");
    // The first and last rows share 128, and each optional row adds 60, so a list with both needs
    // 248. A new row must be counted here too.
    list.addPanel(128 + (faq.empty() ? 0 : 60) + (news.empty() ? 0 : 60));
    list.addRow("How to Play",
                {.icon = "images/icons/info_block_icon.png",
                 .top_item = true,
                 .tap = show(app.settings.SERVER_URL + "howto")},
                3);
    if (!faq.empty())
        list.addRow("FAQ", {.icon = "images/icons/info_block_icon.png",
                            .tag_line = "Frequently Asked Questions",
                            .tap = show(faq)});
    if (!news.empty())
        list.addRow("News", {.icon = "images/icons/sound_icon.png",
                             .tag_line = "Announcements from " + app.gen_config.game_name,
                             .tap = show(news)});
    list.addRow("Issues?", {.icon = "images/icons/login_icon.png",
                            .bottom_item = true,
                            .tag_line = "Send us a note",
                            .tap = show(supportTicketAddress(app))});
    return list.finish();
}

Ref<PageGroup> webview(App& app, const PageParams& params) {
    auto page = app.display.newGroup<PageGroup>();
    page->insert(GameUtils::GetBG(app, true));
    // Without a web service the page still opens, with just its ground and top bar. With one, the
    // view starts at 43 and ends 48 above the bottom of the screen.
    if (const auto& web = app.engine.services.web) {
        auto view = page->insert(web->newWebView(gameWidth(app), gameHeight(app) - 91));
        view->place(Anchor::TopLeft, 0, 43);
        view->request(params.url.value_or(app.settings.SERVER_URL));
    }
    page->insert(GameUtils::GetTopBar(app));
    return page;
}

} // namespace glyph::menus
