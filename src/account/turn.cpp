#include "account/turn.hpp"

#include "frame/operations.hpp"

namespace glyph::user {
namespace {

void keepBestTime(App& app, int level, int stars, double time) {
    LevelRecord& record = app.appstate.game_state.level_data[level];
    record.saga_order = level;
    record.stars = std::max(record.stars, stars);
    record.complete = record.complete || record.stars >= 1;
    record.score = std::min(record.score.value_or(time), time);
    appstate::Save(app);
}

void dropTurn(GameState& progress) {
    progress.winnings = progress.cached_winnings = progress.coins_spent = std::nullopt;
    progress.spin_result = progress.guess_result = progress.powerups_purchased = Json();
    progress.object_find_times = progress.items_to_find = Json();
    progress.time = progress.smokebomb_sent = std::nullopt;
}

} // namespace

bool gameTurnResult(App& app, int outcome) {
    return app.ops->gameTurnResult(app, outcome);
}

bool frameworkTurnResult(App& app, int outcome) {
    const auto game = app.globalRegistry.current_game;
    if (app.debug.debug_spins || !game) return false;

    GameState& progress = app.appstate.game_state;
    OutcomeOptions result{.level = game->scenario.saga_order.value_or(1), .score = progress.time.value_or(0)};
    if (outcome == TurnOutcome::solved) {
        const int stars = app.ops->GetStars(app, result.score);
        result.won = stars >= 1;
        keepBestTime(app, result.level, stars, result.score);
    }
    if (outcome == TurnOutcome::lost) progress.winnings = 0;
    app.globalRegistry.page_timers["gameTurnResult"] =
        app.timers.after(1ms, [&app, result] { app.ops->GameOutcome(app, result); });
    return true;
}

void clearCurrentGame(App& app) {
    if (app.globalRegistry.current_game) dropTurn(app.appstate.game_state);
    app.appstate.app_state.current_game = Json();
    app.globalRegistry.current_game.reset();
    appstate::Save(app);
}

} // namespace glyph::user
