/*
 * Assembles the top bar for whichever page is current when it is called, so the registry must
 * already name that page. The background goes in first, then a logo or a heading, the refresh and
 * back buttons, and last the caller's extras. The page's data supplies a fallback title and says
 * whether going back is allowed. Both buttons are plain icons in layout 2 and framed buttons in
 * the other layouts.
 */
#include "menus/top_bar.hpp"

#include "account/fetch.hpp"
#include "frame/display_utils.hpp"
#include "frame/pages.hpp"
#include "frame/text.hpp"
#include "kit/buttons.hpp"
#include "menus/bar_controls.hpp"

namespace glyph {
namespace {

bool isOn(const App& app, std::initializer_list<std::string_view> pages) {
    return std::ranges::find(pages, app.globalRegistry.current_page_name) != pages.end();
}

Ref<Image> logo(App& app, const TopBarOptions& options) {
    const char* file = app.settings.premium_mode ? "images/top_logo.png" : "images/top_logo_free.png";
    auto image = scaleHeightTo(app.display.newImage(file), options.logo_height);
    image->place(Anchor::TopCenter, options.logo_x.value_or(centerX(app) - 10), options.logo_y);
    return image;
}

Ref<Text> heading(App& app, const std::string& title, TitleColor color, double barHeight) {
    return centerText(app, title, centerX(app), barHeight / 2 + 2, 19,
                      {.color = color == TitleColor::bad ? cl_alertheader : cl_titlecolor,
                       .font = app.game_config.title_font,
                       .maxWidth = 170,
                       .bold = true,
                       .embossed = true});
}

// Fetches the user first and reopens the page from the callback. The page name and its parameters
// are read at that point, so it is the page current then that opens, not the one where the button
// was tapped.
void refresh(App& app) {
    user::getUser(app, [&app] {
        // A debug page, when set, opens in place of the current one but gets the same parameters.
        // `debug_point_to` goes before `debug_point_to_light`.
        const auto& detour =
            app.debug.debug_point_to ? app.debug.debug_point_to : app.debug.debug_point_to_light;
        const Registry& registry = app.globalRegistry;
        GamePages::ChangePage(app, detour.value_or(registry.current_page_name), registry.current_page_params);
    });
}

Ref<Object> refreshButton(App& app) {
    const Task action = [&app] { refresh(app); };
    if (app.game_config.layout_version == 2) {
        auto icon = menus::barIcon(app, "images/buttons/button_refresh_icon.png", 30, action);
        icon->place(Anchor::TopRight, gameWidth(app) - 10, 5);
        return icon;
    }
    auto button = GameUtils::GetButton(app, "", 30, 25, {.color = cl_header, .onTap = action, .light = true});
    // In the button's own coordinates, as the image becomes its child, and measured before the
    // insert so that the image cannot shift the result.
    const Point middle = button->localBounds().center();
    button->insert(scaleWidthTo(app.display.newImage("images/icons/refresh_white.png"), 25))
        ->place(middle.x, middle.y);
    button->place(Anchor::TopRight, gameWidth(app) - 10, 7);
    return button;
}

Ref<Object> backButton(App& app, const PageData& entry) {
    // Resolved once, so that the action and what the button shows agree on the target. Layout 2
    // shows it by a home or back icon, the others by the label.
    const menus::WayBack back = menus::resolveWayBack(app, entry);
    const Task action = menus::backAction(app, entry, back);
    if (app.game_config.layout_version == 2) {
        const bool home = back.page == "mainpage";
        auto icon = menus::barIcon(
            app, home ? "images/buttons/button_home_icon.png" : "images/buttons/button_back_icon.png", 30,
            action);
        icon->place(Anchor::TopLeft, 12, 5);
        return icon;
    }
    auto button =
        GameUtils::GetButton(app, back.label, 62, 20, {.color = cl_header, .onTap = action, .light = true});
    button->place(Anchor::TopLeft, 12, 7);
    return button;
}

} // namespace

Ref<Group> GameUtils::GetTopBar(App& app, const TopBarOptions& options) {
    const PageData entry = GetPageData(app, app.globalRegistry.current_page_name);
    auto bar = app.display.newGroup();

    const char* file = options.tall ? "images/topbar_bg_tall.png" : "images/topbar_bg.png";
    // Scaled to the screen's width first; the height that results is what the heading is centred
    // in.
    auto background = bar->insert(scaleWidthTo(app.display.newImage(file), gameWidth(app)));
    background->place(Anchor::TopLeft, 0, 0);
    background->swallowInput();

    // The page's parameters win over the caller's option, and that over the page data. A title
    // that is present but empty still wins, and then no heading is drawn.
    const std::string title = app.globalRegistry.current_page_params.topbar_title.value_or(
        options.title.value_or(entry.title_text));
    // On these pages the logo takes the place of the heading, even when there is a title.
    if (isOn(app, {"newuser", "emaillogin", "mainpage", "play"}))
        bar->insert(logo(app, options));
    else if (!title.empty())
        bar->insert(heading(app, title, options.color, background->contentHeight()));

    if (!isOn(app, {"webview", "newuser"})) bar->insert(refreshButton(app));
    // Both sides have to agree: the page must allow going back, and the caller must not have
    // hidden the button.
    if (entry.allow_backtrack && !options.hide_backtrack) bar->insert(backButton(app, entry));
    for (const Ref<Object>& extra : options.extras) bar->insert(extra);
    return bar;
}

} // namespace glyph
