/*
 * Builds a scrolling menu screen in steps. The constructor makes a page holding a background and
 * an empty content group. Tabs, panels and rows go into that group at a running y, so the order of
 * the calls decides where each one stands. The finishing step hands the group to a table list and
 * puts the bars in after it. A second entry point makes the bare page shown during a fetch.
 */
#include "menus/list_page.hpp"

#include "frame/sound.hpp"
#include "kit/action_item.hpp"
#include "kit/activity.hpp"
#include "kit/backgrounds.hpp"
#include "kit/table_view.hpp"
#include "menus/button_bar.hpp"
#include "menus/top_bar.hpp"

namespace glyph {
namespace {

Ref<PageGroup> bareScreen(App& app) {
    auto page = app.display.newGroup<PageGroup>();
    page->insert(GameUtils::GetBG(app, true));
    return page;
}

} // namespace

ListPage::ListPage(App& app, double firstY)
    : page(bareScreen(app)), content(page->insert(app.display.newGroup())), y(firstY), app_(app) {}

Ref<Group> ListPage::addTab(const std::string& label, double width) {
    if (app_.game_config.layout_version != 2) return {};
    auto tab = content->insert(GameUtils::GetBubbleTab(app_, label, width, false, true));
    tab->place(Anchor::BottomLeft, 10, y + 1);
    return tab;
}

Ref<Group> ListPage::addPanel(double height) {
    // The plain panel of the other layouts has a margin, and would be narrower than its rows.
    const auto width =
        app_.game_config.layout_version == 2 ? std::nullopt : std::optional(gameWidth(app_) + 6);
    auto panel = content->insert(GameUtils::GetBubbleBG(app_, height, 10, width));
    // finish() shifts the whole list right by `menu_x_offset`, so the panel is placed that much to
    // the left to end up in the middle of the screen.
    panel->place(Anchor::TopCenter, centerX(app_) - app_.overall_config.menu_x_offset, y);
    return panel;
}

Ref<Group> ListPage::addRow(const std::string& label, const ActionItemOptions& options, double gap,
                            double step) {
    auto row = content->insert(GameUtils::GetActionItem(app_, label, options));
    row->place(10, y + gap);
    // With y at 20, a gap of 8 and a step of 50, the row stands at 28 and y becomes 78, so the
    // next such row stands at 86.
    y = row->y + step;
    return row;
}

Ref<PageGroup> ListPage::finish(const ListPageOptions& options) {
    auto list =
        page->insert(tableList(app_, {{content}}, {.top = 0, .bottom = options.bottom, .padding = 0}));
    list->place(app_.overall_config.menu_x_offset, options.top);
    page->scroll_group = content;
    const auto addBar = [&](const Ref<Group>& bar) {
        if (options.still_bars)
            page->skip_slide.push_back(bar);
        else
            page->insert(bar);
    };
    if (options.button_bar) addBar(GameUtils::GetButtonBar(app_));
    addBar(GameUtils::GetTopBar(app_));
    if (options.menu_music) startMenuMusic(app_);
    return page;
}

Ref<PageGroup> waitingPage(App& app) {
    auto page = bareScreen(app);
    // The first tick that finds the activity indicator gone cancels the timer, so the top bar goes
    // in once.
    app.globalRegistry.page_timers["fetch_watch"] = app.timers.every(250ms, [&app, page] {
        if (GameUtils::ActivityIndicatorStatus(app)) return;
        app.globalRegistry.page_timers["fetch_watch"].cancel();
        page->insert(GameUtils::GetTopBar(app));
    });
    return page;
}

} // namespace glyph
