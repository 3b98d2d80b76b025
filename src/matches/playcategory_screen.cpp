/*
 * Sets up a game in the chosen category and hands over to "play". A current_game already in the
 * app state is kept as it is; otherwise the category and one random phrase are stored there, and
 * the state is then saved. The move to "play" hangs on a 1 ms timer, so this screen is returned
 * first.
 */
#include "account/fetch.hpp"
#include "frame/pages.hpp"
#include "kit/notices.hpp"
#include "matches/phrases.hpp"
#include "matches/pieces.hpp"
#include "matches/screens.hpp"
#include "menus/list_page.hpp"

namespace glyph::matches {
namespace {

/// Solved phrases come up again only when the category has no other. False when it has none at all.
bool prepareGame(App& app, const Json& record, const std::string& category_id) {
    Json& current_game = app.appstate.app_state.current_game;
    if (!current_game.is_null()) return true;
    const auto phrases = phrasesOf(app, category_id);
    if (phrases.empty()) return false;
    const auto fresh = unsolved(app, phrases);
    // With phrases A and B and A solved, the pick is from B alone; once both are solved, it is
    // from both.
    current_game = {{"category", record}, {"phrase", app.random.pick(fresh.empty() ? phrases : fresh)}};
    return true;
}

} // namespace

Ref<PageGroup> playcategory(App& app, const PageParams& params) {
    if (!app.user.info) {
        user::clientReset(app);
        return {};
    }
    const auto category = readCategory(params.category);
    if (!category) return giveUp(app, "Category not found");
    if (!prepareGame(app, params.category, category->id)) {
        GamePages::ChangePage(app, "categorysummary", {.category = params.category});
        GameUtils::ShowError(app, "This category has no phrases yet");
        return {};
    }
    app.globalRegistry.page_timers["start_game"] =
        app.timers.after(1ms, [&app] { GamePages::ChangePage(app, "play"); });
    appstate::Save(app);
    return ListPage(app).finish({.bottom = 40, .button_bar = false});
}

} // namespace glyph::matches
