/*
 * Builds the bar at the top of the hidden-object game's screens: a picture that suits the current
 * page, a refresh button and, if both the page and the caller allow it, a back arrow. The icons
 * are inserted after the picture and so lie above it, while the picture keeps other touches from
 * what is behind.
 */
#include "dormant/hidden/top_bar.hpp"

#include "account/fetch.hpp"
#include "frame/colors.hpp"
#include "frame/display_utils.hpp"
#include "frame/pages.hpp"
#include "menus/bar_controls.hpp"

namespace glyph {
namespace {

constexpr double iconWidth = 39;

// Premium mode matters only on pages that have no picture of their own.
const char* barPicture(const App& app) {
    const std::string& screen = app.globalRegistry.current_page_name;
    if (screen == "newgame") return "images/top_bar_newmatch.png";
    if (screen == "matchsummary") return "images/top_bar_match.png";
    if (screen == "setcategory") return "images/top_bar_PickaRoom.png";
    return app.settings.premium_mode ? "images/top_bar.png" : "images/top_bar_free.png";
}

// The page is rebuilt in getUser's callback rather than at once; a debug target, if set, replaces
// the refresh.
void refresh(App& app) {
    user::getUser(app, [&app] {
        if (app.debug.debug_point_to) return GamePages::ChangePage(app, *app.debug.debug_point_to);
        user::refreshPage(app);
    });
}

Ref<Image> backArrow(App& app, const PageData& entry) {
    menus::WayBack back = menus::resolveWayBack(app, entry);
    // This bar knows no `backtrack_params`.
    back.params = app.globalRegistry.previous_page_params;
    // Set after the parameters have been replaced, which would otherwise wipe it out.
    back.params.backtracking = true;
    return menus::barIcon(app, "images/icons/arrow-left.png", iconWidth, menus::backAction(app, entry, back));
}

} // namespace

Ref<Group> GameUtils::GetHiddenTopBar(App& app, const HiddenTopBarOptions& options) {
    const PageData entry = GetPageData(app, app.globalRegistry.current_page_name);
    auto bar = app.display.newGroup();
    bar->insert(app.display.newRect(centerX(app), 10, gameWidth(app) - 60, 20, cl_black));

    auto picture = bar->insert(scaleWidthTo(app.display.newImage(barPicture(app)), gameWidth(app)));
    picture->place(Anchor::TopLeft, 0, 0);
    picture->swallowInput();

    bar->insert(menus::barIcon(app, "images/icons/refresh-topbar.png", iconWidth, [&app] { refresh(app); }))
        ->place(Anchor::TopRight, gameWidth(app) - 2, 1);
    if (entry.allow_backtrack && !options.hide_backtrack)
        bar->insert(backArrow(app, entry))->place(Anchor::TopLeft, 2, 1);
    return bar;
}

} // namespace glyph
