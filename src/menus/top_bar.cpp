#include "menus/top_bar.hpp"

#include "account/fetch.hpp"
#include "frame/display_utils.hpp"
#include "frame/log.hpp"
#include "frame/pages.hpp"
#include "frame/sound.hpp"
#include "frame/text.hpp"
#include "kit/buttons.hpp"
#include "kit/page_table.hpp"
#include "kit/table_view.hpp"

namespace glyph {
namespace {

struct WayBack {
    std::string page;
    PageParams params;
    std::string label;
    bool custom = false;
};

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

Ref<Image> iconButton(App& app, const std::string& file, Task action) {
    auto icon = scaleWidthTo(app.display.newImage(file), 30);
    makeTapable(icon, [&app, action = std::move(action)] {
        playTapSound(app);
        action();
    });
    return icon;
}

void refresh(App& app) {
    user::getUser(app, [&app] {
        const auto& detour =
            app.debug.debug_point_to ? app.debug.debug_point_to : app.debug.debug_point_to_light;
        const Registry& registry = app.globalRegistry;
        GamePages::ChangePage(app, detour.value_or(registry.current_page_name), registry.current_page_params);
    });
}

Ref<Object> refreshButton(App& app) {
    const Task action = [&app] { refresh(app); };
    if (app.game_config.layout_version == 2) {
        auto icon = iconButton(app, "images/buttons/button_refresh_icon.png", action);
        icon->place(Anchor::TopRight, gameWidth(app) - 10, 5);
        return icon;
    }
    auto button = GameUtils::GetButton(app, "", 30, 25, {.color = cl_header, .onTap = action, .light = true});
    const Point middle = button->localBounds().center();
    button->insert(scaleWidthTo(app.display.newImage("images/icons/refresh_white.png"), 25))
        ->place(middle.x, middle.y);
    button->place(Anchor::TopRight, gameWidth(app) - 10, 7);
    return button;
}

WayBack resolveWayBack(const App& app, const PageData& entry) {
    const Registry& registry = app.globalRegistry;
    const PageParams& current = registry.current_page_params;
    WayBack back{entry.backtrack_page.value_or(registry.previous_page_name), registry.previous_page_params};
    if (current.backtrack_page && current.backtrack_page != registry.current_page_name) {
        back.custom = true;
        back.page = *current.backtrack_page;
        if (current.backtrack_params) back.params = *current.backtrack_params;
    }
    if (current.backtracking && entry.backtrack_page) back.page = *entry.backtrack_page;
    // The screen was the first to be opened.
    if (back.page.empty()) back.page = "mainpage";
    back.label = current.backtrack_title.value_or(
        GameUtils::GetPageData(app, back.page).backtrack_title.value_or("Back"));
    back.params.backtracking = true;
    return back;
}

void dumpWayBack(const App& app, const PageData& entry, const WayBack& back) {
    const Registry& registry = app.globalRegistry;
    dump(app,
         {{"backtracking_allowed", entry.allow_backtrack},
          {"pagedata_backtrack", entry.backtrack_page.has_value()},
          {"default_backtrack", !entry.backtrack_page},
          {"custom_specified", back.custom},
          {"__page_name", back.page},
          {"currently_backtracking", registry.current_page_params.backtracking},
          {"previously_backtracking", registry.previous_page_params.backtracking}},
         "Backtrack_debug");
}

Ref<Object> backButton(App& app, const PageData& entry) {
    const WayBack back = resolveWayBack(app, entry);
    if (app.debug.debug_backtrack) dumpWayBack(app, entry, back);

    Task action = app.globalRegistry.current_page_params.backtrack_function;
    if (!action)
        action = [&app, back] {
            if (back.page == app.globalRegistry.current_page_name) GameUtils::LockTableScroll(app);
            GamePages::ChangePage(app, back.page, back.params);
        };
    if (app.game_config.layout_version == 2) {
        const bool home = back.page == "mainpage";
        auto icon = iconButton(
            app, home ? "images/buttons/button_home_icon.png" : "images/buttons/button_back_icon.png",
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
    auto background = bar->insert(scaleWidthTo(app.display.newImage(file), gameWidth(app)));
    background->place(Anchor::TopLeft, 0, 0);
    background->swallowInput();

    const std::string title = app.globalRegistry.current_page_params.topbar_title.value_or(
        options.title.value_or(entry.title_text));
    if (isOn(app, {"newuser", "emaillogin", "mainpage", "play"}))
        bar->insert(logo(app, options));
    else if (!title.empty())
        bar->insert(heading(app, title, options.color, background->contentHeight()));

    if (!isOn(app, {"webview", "newuser"})) bar->insert(refreshButton(app));
    if (entry.allow_backtrack && !options.hide_backtrack) bar->insert(backButton(app, entry));
    for (const Ref<Object>& extra : options.extras) bar->insert(extra);
    return bar;
}

} // namespace glyph
