/*
 * Carries out what happens to the player in a wheel level: losing busts, clearing the board for
 * another try, collecting the bonus and settling the result. A solved phrase either starts the
 * next round or ends the turn, and in both cases the bonus is added first. Results and follow-up
 * steps are delayed through `afterInLevel`, so they lapse if the level is left. The entry points
 * check for a current game before they touch the turn, because `wheelTurn` throws without one.
 */
#include "game/wheel_actions.hpp"

#include "frame/display_utils.hpp"
#include "frame/fit_width.hpp"
#include "frame/format.hpp"
#include "frame/input_shield.hpp"
#include "frame/log.hpp"
#include "frame/text.hpp"
#include "game/wheel_level.hpp"
#include "game/wheel_rules.hpp"
#include "saga/levels.hpp"

namespace glyph::user {
namespace {

void showBusts(App& app, const std::string& text) {
    const Ref<Text>& label = game::wheelTurn(app).busts_indicator;
    if (!label) return;
    changeText(app, label, text);
    // The fit has to follow the change, since it depends on the width of the new text.
    fitWidth(*label, 88);
}

void burnBehind(App& app, const PhraseTile& tile) {
    const auto flame = getSprite(app, "wheel_flame");
    flame->place(Anchor::TopCenter, tile.x + 15, tile.y - tile.height() - 10);
    tile.parent()->insert(0, flame);
}

void startNextRound(App& app) {
    WheelTurn& turn = game::wheelTurn(app);
    // Must come before the next call, which appends the scenario's free letters: clearing
    // afterwards would lose them, and not clearing would carry the last round's letters over.
    turn.letters_revealed.clear();
    GameUtils::ScenarioLettersRevealed(app);
    logLine(app, "changingPuzzle");

    const auto flame = getSprite(app, "wheel_flame");
    flame->place(centerX(app), centerY(app));
    game::addToPlayGroup(app, flame);
    app.timers.after(2s, [flame] { killGroup(flame); });

    // Has to run while the solved phrase is still on the board, because it pays for the tiles that
    // are hidden now. `refreshPanel` lays out the next phrase only two seconds later.
    awardBonus(app);
    const WheelOperations& wheel = app.attached<WheelOperations>();
    wheel.killKeyboard(app);
    // The shield is inserted into `turn.action_panel`, so the new panel has to be up before that.
    wheel.addActionPanel(app);
    // Until the next phrase is up, the solved one could be submitted again.
    const auto shield = turn.action_panel->insert(app.display.newGroup());
    shieldFromInput(shield, turn.action_panel->localBounds());
    game::afterInLevel(app, 2s, [&app, shield, board = turn.phrase_board] {
        killGroup(shield);
        if (board) board->refreshPanel();
        game::levelClock(app).resume();
    });
}

void keepBestResult(App& app, int level, int stars, double score) {
    RunState& run = app.appstate.app_state;
    LevelRecord& record = run.level_data[level];
    // Each field keeps its own best, so the record may mix several plays: 3 stars with 500 points,
    // followed by 2 stars with 900, leaves 3 stars and 900. `complete` is never taken back.
    record.stars = std::max(record.stars, stars);
    record.complete = record.complete || record.stars >= 1;
    record.score = std::max(record.score.value_or(0), score);
    appstate::Save(app);
    if (const auto* data = app.globalRegistry.current_game->findAttached<GameData>())
        run.phrases_completed.insert(data->phrase.id);
}

} // namespace

void levelBust(App& app) {
    if (!app.user.info || !app.globalRegistry.current_game) return;
    // A missing count is read as 0, and the result never falls below 0: 3 becomes 2, while 1, 0
    // and a missing count all become 0 and end the turn.
    const int busts = std::max(asInt((*app.user.info)["busts"]).value_or(0) - 1, 0);
    app.user.info->account["busts"] = busts;
    if (busts == 0) {
        game::afterInLevel(app, 2s, [&app] { gameTurnResult(app, TurnOutcome::lost); });
        return showBusts(app, "You ran out of busts!");
    }

    showBusts(app, "Busts: " + number_format(busts));
    const WheelTurn& turn = game::wheelTurn(app);
    // `DoPowerup` refuses while the wheel is marked active, so the mark is cleared before the
    // player moves again.
    if (turn.wheel()) turn.wheel()->active = false;
    if (!turn.keyboard) return;
    killGroup(turn.keyboard);
    game::showActionPanel(app, app.attached<WheelOperations>().GetActionPanel(app));
}

void resetPlayboard(App& app) {
    if (!app.globalRegistry.current_game) return;
    const WheelTurn& turn = game::wheelTurn(app);
    const WheelOperations& wheel = app.attached<WheelOperations>();
    if (turn.keyboard) wheel.killKeyboard(app);
    if (turn.wheel_group) wheel.killWheel(app);
    if (turn.current_message) turn.current_message->change("One life lost. Try again!", cl_yellow);
    wheel.addActionPanel(app);
}

void awardBonus(App& app) {
    if (!app.globalRegistry.current_game) return;
    // Unset winnings count as 0. With 500 won so far, three hidden tiles make 3500; with nothing
    // hidden, the value is left as it was, even if unset.
    std::optional<int>& winnings = app.appstate.game_state.winnings;
    for (const Ref<PhraseTile>& tile : game::phraseTiles(app)) {
        if (!tile || !tile->hidden) continue;
        // Removes a letter typed in solve mode, which would otherwise stay on the uncovered tile.
        tile->clearGuess();
        burnBehind(app, *tile);
        tile->show();
        winnings = winnings.value_or(0) + 1000;
    }
    const WheelTurn& turn = game::wheelTurn(app);
    if (turn.tgt_progress) turn.tgt_progress->change(winnings.value_or(0));
    if (turn.current_cash_val)
        scrollNumberTo(app, turn.current_cash_val, winnings.value_or(0), {.suffix = " pts"});
}

// Returns false if it did not deal with the outcome, which is so in spin debugging or without a
// game. A repeated call for an ended turn returns true and changes nothing.
bool wheelTurnResult(App& app, int outcome) {
    const auto level = app.globalRegistry.current_game;
    if (app.debug.debug_spins || !level) return false;
    WheelTurn& turn = game::wheelTurn(app);
    if (turn.ended) return true;
    dump(app, member(appstate::toJson(app.appstate), "game_state"));

    const bool solved = outcome == TurnOutcome::solved;
    // The round is counted only for a solved phrase in a level of several rounds. With 3 rounds,
    // the first two solves give 1 and 2 and start another round; the third gives 3 and falls
    // through to the end of the level.
    if (solved && level->scenario.rounds > 1 && ++turn.rounds_complete < level->scenario.rounds) {
        startNextRound(app);
        return true;
    }

    turn.ended = true;
    GameState& progress = app.appstate.game_state;
    // The bonus and the wiping of lost winnings both have to precede the reading of the score
    // below.
    if (solved) awardBonus(app);
    if (outcome == TurnOutcome::lost) progress.winnings = 0;
    OutcomeOptions result{.level = level->scenario.level.value_or(1)};
    result.score = progress.winnings.value_or(0);
    if (solved) {
        const int stars = GameUtils::GetStars(app, result.score);
        result.won = stars >= 1;
        keepBestResult(app, result.level, stars, result.score);
    }
    // `result` is captured by value because the task runs after this function has returned, even
    // with the delay of 1 ms.
    game::afterInLevel(app, solved ? 3000ms : 1ms, [&app, result] { GameUtils::GameOutcome(app, result); });
    return true;
}

} // namespace glyph::user
