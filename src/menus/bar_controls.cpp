/*
 * Works out where a bar's back button leads and supplies the action and the icon for it.
 * resolveWayBack settles the page, its parameters and the label; backAction turns that into a
 * task, and barIcon puts a task behind a picture that clicks when tapped.
 */
#include "menus/bar_controls.hpp"

#include "frame/buttons.hpp"
#include "frame/display_utils.hpp"
#include "frame/log.hpp"
#include "frame/pages.hpp"
#include "frame/sound.hpp"
#include "kit/table_view.hpp"

namespace glyph::menus {
namespace {

Json nameOrNull(const std::optional<std::string>& name) {
    return name ? Json(*name) : Json();
}

/// What the target was chosen from, for a developer to follow the choice.
void dumpWayBack(const App& app, const PageData& entry) {
    const Registry& registry = app.globalRegistry;
    dump(app,
         {{"backtracking_allowed", entry.allow_backtrack},
          {"pagedata_backtrack", nameOrNull(entry.backtrack_page)},
          {"default_backtrack", registry.previous_page_name},
          {"custom_specified", nameOrNull(registry.current_page_params.backtrack_page)},
          {"__page_name", registry.current_page_name},
          {"currently_backtracking", registry.current_page_params.backtracking},
          {"previously_backtracking", registry.previous_page_params.backtracking}},
         "Backtrack_debug");
}

} // namespace

WayBack resolveWayBack(const App& app, const PageData& entry) {
    const Registry& registry = app.globalRegistry;
    const PageParams& current = registry.current_page_params;
    WayBack back{entry.backtrack_page.value_or(registry.previous_page_name), registry.previous_page_params};
    // The screen's own parameters override the default target unless they name the screen itself.
    // If they give a page without parameters, those of the previous page stay.
    if (current.backtrack_page && current.backtrack_page != registry.current_page_name) {
        back.page = *current.backtrack_page;
        if (current.backtrack_params) back.params = *current.backtrack_params;
    }
    // A screen that was itself reached by going back returns to its fixed page, even over the
    // override above.
    if (current.backtracking && entry.backtrack_page) back.page = *entry.backtrack_page;
    // The screen was the first to be opened.
    if (back.page.empty()) back.page = "mainpage";
    // Comes after the page is final, because the target's own title is used when the parameters
    // bring none.
    back.label = current.backtrack_title.value_or(
        GameUtils::GetPageData(app, back.page).backtrack_title.value_or("Back"));
    // The target finds this mark in its current parameters and applies the rule for fixed pages
    // above.
    back.params.backtracking = true;
    return back;
}

Task backAction(App& app, const PageData& entry, const WayBack& back) {
    if (app.debug.debug_backtrack) dumpWayBack(app, entry);
    // A screen's own function replaces the resolved way back entirely.
    if (const Task& own = app.globalRegistry.current_page_params.backtrack_function) return own;
    return [&app, back] {
        // Compared at the tap, not when the action is made; `back` is a copy for that reason.
        if (back.page == app.globalRegistry.current_page_name) GameUtils::LockTableScroll(app);
        GamePages::ChangePage(app, back.page, back.params);
    };
}

Ref<Image> barIcon(App& app, const std::string& file, double width, Task action) {
    auto icon = scaleWidthTo(app.display.newImage(file), width);
    makeTapable(icon, [&app, action = std::move(action)] {
        playTapSound(app);
        action();
    });
    return icon;
}

} // namespace glyph::menus
