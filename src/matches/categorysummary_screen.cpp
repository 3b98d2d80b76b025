/*
 * Builds the page of one category: its progress in two bars, a button that plays it, and extras
 * that depend on the player's record and the settings. The completed count is worked out once from
 * the phrase catalogue and feeds both bars. Content that belongs to the list goes into ListPage
 * before finish is called; confetti, the rate banner and the debug square are put on the finished
 * page, over the list.
 */
#include "frame/display_utils.hpp"
#include "frame/pages.hpp"
#include "frame/progress_bar.hpp"
#include "frame/tables.hpp"
#include "game/promotion.hpp"
#include "kit/effects.hpp"
#include "matches/phrases.hpp"
#include "matches/pieces.hpp"
#include "matches/screens.hpp"
#include "menus/list_page.hpp"
#include "menus/names.hpp"
#include "saga/picture_button.hpp"

namespace glyph::matches {
namespace {

constexpr double barWidth = 280, barHeight = 30;
constexpr Gradient cl_goodbuttonbg_gradient{cl_goodbuttonbg, cl_dark_green};

// The top is the bar's upper edge, and the label is centred 11 below its lower one: a bar at 48
// ends at 78 and has its label at 89.
void addBar(App& app, Group& content, const std::string& label, double top, int value, int max, Color fill) {
    content.insert(getProgressBar(app, barWidth, barHeight, value, max, {.fillColor = fill}))
        ->place(centerX(app) - barWidth / 2, top);
    content.insert(centerText(app, label, centerX(app), top + barHeight + 11, 12, shareBold(cl_dark_grey)));
}

void addLevelUp(App& app, Group& content, double top, int completed) {
    // A missing record or requirement counts as 0, which the next line never takes as reached.
    const int needed = app.user.info ? asInt((*app.user.info)["levelup_requirement"]).value_or(0) : 0;
    const bool reached = needed > 0 && completed >= needed;
    addBar(app, content, "Levelup Progress", top, completed, needed, reached ? cl_green : cl_yellow);

    // Its parts are centred on the group's own origin, and the group is then put on the bar's
    // middle. It starts out invisible and stays so unless the requirement is reached.
    auto overlay = content.insert(app.display.newGroup());
    overlay->insert(app.display.newRect(0, 0, barWidth, barHeight, cl_goodbuttonbg_gradient));
    overlay->insert(centerText(app, "Next Category", 0, 0, 18, shareBold(cl_goodbuttontext)));
    overlay->place(centerX(app), top + barHeight / 2);
    overlay->alpha = 0;
    if (reached) EffectUtils::Pulse(app, overlay, 0.5, 1s);
}

Ref<ButtonObject> playButton(App& app, const Json& category) {
    auto button = saga::twoFaces(app, "images/buttons/play.png", "images/buttons/play_down.png");
    buttonize(app, button,
              [&app, category] { GamePages::ChangePage(app, "playcategory", {.category = category}); });
    return scaleWidthTo(button, 60);
}

void addProgress(App& app, ListPage& list, const CategoryRecord& category) {
    const auto phrases = phrasesOf(app, category.id);
    // Solved phrases are counted as the rest: 12 in the category with 9 unsolved make 3.
    const int completed = count(phrases) - count(unsolved(app, phrases));
    Group& content = *list.content;
    list.addTab(shortened(category.name, 17));
    list.addPanel(235);
    content.insert(centerText(app, shortened(category.name, 36), centerX(app), list.y + 25, 18,
                              shareBold(cl_black, 340)));
    addLevelUp(app, content, list.y + 48, completed);
    addBar(app, content, "Overall Progress", list.y + 110, completed, count(phrases), cl_yellow);
}

Ref<Image> rateBanner(App& app) {
    auto banner = app.display.newImage("images/rate_us.png");
    banner->place(Anchor::TopLeft, 0, app.game_config.landscape_mode ? 44 : 42);
    makeTapable(banner, [&app] { game::openStorePage(app); });
    return banner;
}

Ref<Rect> logoutSquare(App& app) {
    auto square = app.display.newRect(15, 15, 30, 30, cl_red);
    makeTapable(square, [&app] { appstate::Clear(app); });
    return square;
}

} // namespace

Ref<PageGroup> categorysummary(App& app, const PageParams& params) {
    // An unreadable category ends here, so the code below can rely on having one.
    const auto category = readCategory(params.category);
    if (!category) return giveUp(app, "Category not found");
    const bool asksForRating = app.user.info && asFlag(app.user.info->show_rate_banner);
    const bool left_nav = app.game_config.left_nav;

    // The rate banner would cover the tab.
    ListPage list(app, asksForRating ? 95 : 20);
    addProgress(app, list, *category);
    // Counts from the same list.y as the bars, since addProgress does not move it on after adding
    // its panel. The lower bar's label is at 110 + 30 + 11 = 151, so 197 lies beneath it and
    // within the panel's 235.
    list.content->insert(playButton(app, params.category))->place(centerX(app), list.y + 197);

    // The function may be unset even when the setting is on, so both are tested before the call.
    if (const auto& leftBar = app.attached<LeftNavigation>().GetLeftBar; left_nav && leftBar)
        list.page->skip_slide.push_back(leftBar(app));
    auto page = list.finish({.still_bars = left_nav});
    if (params.completed) page->insert(confetti(app));
    if (asksForRating) page->insert(rateBanner(app));
    if (app.debug.debug_logout) page->insert(logoutSquare(app));
    return page;
}

} // namespace glyph::matches
