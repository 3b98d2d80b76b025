/*
 * Sets up a level and builds its page. `beginLevel` clears the state left by the previous level,
 * then `play` inserts the parts and stores them in the `WordGame`, where later steps find them:
 * the bars below the board take their places from it, and leaving reads the score display. Decay
 * starts from a timer, and only once the tutorial has been seen.
 */
#include "game/screens/play.hpp"

#include "account/fetch.hpp"
#include "account/lives.hpp"
#include "frame/pages.hpp"
#include "frame/sound.hpp"
#include "frame/text.hpp"
#include "game/play/decay.hpp"
#include "game/play/tracing.hpp"
#include "game/play/tutorial.hpp"
#include "game/play/word_game.hpp"
#include "game/progression.hpp"
#include "game/screens/flat_button.hpp"
#include "kit/backgrounds.hpp"

namespace glyph::game {
namespace {

// The `CurrentGame` is made once and then reused, so everything that belongs to one level has to
// be reset here. Assigning `{}` empties the existing `WordGame` and returns a reference to that
// same object, which `play` goes on to fill.
WordGame& beginLevel(App& app, int level) {
    auto& current = app.globalRegistry.current_game;
    if (!current) current = std::make_shared<CurrentGame>();
    current->finished_level = false;
    current->scenario = levelScenario(app, level);
    stopAllSound(app);

    GameState& progress = app.appstate.game_state;
    progress.winnings = progress.cached_winnings = user::getCurrentWinnings(app);
    GameUtils::SyncLevel(app);
    return wordGame(app) = {};
}

Ref<Group> targetBox(App& app, WordGame& game) {
    const std::string& font = app.game_config.text_font;
    const double width = gameWidth(app) * 2 / 3;
    const double y = topBoxHeight / 2;
    const int target = GameUtils::GetTarget(app);

    auto box = app.display.newGroup();
    box->insert(app.display.newRect(width / 2, y, width, topBoxHeight, {0.9, 1, 0}));
    box->insert(leftText(app, "Target:", 4, y, 15, {.color = {0.9, 0.9, 0}, .font = font}));
    game.tgt_progress =
        box->insert(getProgressBar(app, width, topBoxHeight, user::getCurrentWinnings(app), target,
                                   {.fillColor = {0.83, 0.93, 0}, .no_border = true}));
    // Inserted after the bar, which would otherwise cover the number as it fills.
    box->insert(centerText(app, "Find " + std::to_string(target), width / 2, y, 20,
                           {.color = cl_black, .font = font}));
    return box;
}

void leaveLevel(App& app) {
    // The winning word ends the level only once the progress bar has moved.
    if (winsLevel(app, wordGame(app).score_display->val)) GameUtils::GameOutcome(app);
    // Stays set until `beginLevel` clears it for the next level.
    app.globalRegistry.current_game->finished_level = true;
    GamePages::ChangePage(app, "mainpage");
}

Ref<ButtonObject> exitButton(App& app, double top) {
    constexpr double size = 20;
    const auto label =
        centerText(app, "X", 0, 0, 24, {.color = {0.3, 0.3, 0.8}, .font = app.game_config.title_font});
    auto button = flatButton(app, {size, size, {0, 0, 0.2}, {0, 0, 0.4}}, label, [&app] {
        // A second tap replaces the first, which the next screen change could no longer cancel.
        Timer& leaving = app.globalRegistry.page_timers["leave_level"];
        leaving.cancel();
        // The delay takes the page change out of the button's own tap call.
        leaving = app.timers.after(1ms, [&app] { leaveLevel(app); });
    });
    button->place(size / 2, top + size / 2);
    return button;
}

} // namespace

// Without a player record the client is reset and an empty page returned, before any level state
// is touched. Otherwise the order matters: `beginLevel` has emptied `game.board`, so the letter
// board must be made before the guess bar and the exit button ask for its lower edge.
Ref<PageGroup> play(App& app, const PageParams& params) {
    if (!app.user.info) {
        user::clientReset(app);
        return {};
    }
    WordGame& game = beginLevel(app, params.level.value_or(currentLevel(app)));
    auto page = game.page = app.display.newGroup<PageGroup>();
    page->insert(GameUtils::GetBG(app))->alpha = 0.3;
    game.board_stars = page->insert(boardStars(app));
    page->insert(targetBox(app, game));
    game.target_display = page->insert(findBar(app));
    page->insert(GameUtils::GetLetterBoard(app, GameUtils::MakeDictionary(app)));
    setNewTarget(app);
    game.word_display = page->insert(guessBar(app, game.board->bottom()));
    game.score_display = page->insert(foundBox(app));
    page->insert(exitButton(app, game.board->bottom() + wordBarHeight));

    // A first-time player gets the tutorial on the same board, but neither the decay timer nor a
    // `play_group`.
    if (!app.appstate.game_state.seen_tutorial) {
        page->insert(GameUtils::GetTutorial(app));
        return page;
    }
    // The task keeps the board it was started for, so it does not pick up the board of a level
    // begun within the three seconds.
    app.timers.after(3s, [&app, board = game.board] { do_infection(app, board); });
    page->play_group = page->insert(app.display.newGroup());
    return page;
}

} // namespace glyph::game
