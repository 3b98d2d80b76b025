/*
 * Builds a play screen for the wheel game, so that the game's own panels can run in tests without
 * the full page. Opening the screen starts a new current game from the attached HostedPhrase,
 * stacks the board, status panel and progress bar, and then picks up a pending guess or spin, or
 * else shows the action panel. The phrase and scenario are read at each opening, so a test has to
 * set them beforehand.
 */
#include "host_screen.hpp"

#include "dormant/wheel/action_panel.hpp"
#include "dormant/wheel/guesses.hpp"
#include "dormant/wheel/module.hpp"
#include "dormant/wheel/phrase_board.hpp"
#include "dormant/wheel/spin_result.hpp"
#include "dormant/wheel/status_panel.hpp"
#include "frame/pages.hpp"
#include "saga/levels.hpp"

namespace glyph::test {
namespace {

void startLevel(App& app, int level) {
    const HostedPhrase& dealt = app.attached<HostedPhrase>();
    auto& current = app.globalRegistry.current_game = std::make_shared<CurrentGame>();
    // Without a scenario of its own, the level must be one that has a scenario; value() throws
    // otherwise.
    current->scenario = dealt.scenario ? *dealt.scenario : GameUtils::GetLevelScenario(app, level).value();
    game::gamedata(app) = {.phrase = {"17", dealt.phrase}, .category = {"Everyday sayings"}};
    // Works from the app alone, so the current game and its phrase have to be in place before this
    // call.
    GameUtils::ScenarioLettersRevealed(app);
    app.user.info->account["busts"] = 3;
}

/// On a short screen the board's logo gives way, so that the wheel below keeps its wedges in sight.
double boardTop(const App& app, const PhrasePanel& board) {
    // The wheel's depth reaches down to the lights of its cabinet.
    constexpr double logo = 40, statusHeight = 60, wheelDepth = 271;
    // For a board 230 high, a screen of 480 leaves -81, which is held at -40 so that no more than
    // the logo is lost. A screen of 568 leaves 7, which becomes 0, since the board never moves
    // down.
    return std::clamp(gameHeight(app) - board.set_height - statusHeight - wheelDepth, -logo, 0.0);
}

void addPanels(App& app, const Ref<Group>& group) {
    WheelTurn& turn = game::wheelTurn(app);
    turn.phrase_board = group->insert(GameUtils::GetPhraseBoard(app));
    turn.phrase_board->y = boardTop(app, *turn.phrase_board);
    turn.status_panel = group->insert(GameUtils::GetStatusPanel(app));
    turn.status_panel->y = turn.phrase_board->y + turn.phrase_board->set_height;
    // The bar's range runs to one point past the target.
    turn.tgt_progress =
        group->insert(getProgressBar(app, gameWidth(app), 5, 0, GameUtils::GetGameTarget(app).points + 1,
                                     {.fillColor = cl_chrome, .no_border = true}));
    turn.tgt_progress->y = turn.status_panel->y - 5;
}

void beginOrResume(App& app, const Ref<Group>& group) {
    const auto miss = GameUtils::HandleExistingGuessResult(app);
    // A pending spin is looked at only when there was no miss, so at most one of the two sets the
    // message.
    if (const auto message = miss ? miss : GameUtils::HandleExistingSpinResult(app, group))
        game::wheelTurn(app).current_message->change(message->text, message->color);
    // A miss brings its own panel and points bring a keyboard; a losing wedge brings no controls.
    if (miss || game::wheelTurn(app).keyboard) return;
    game::showActionPanel(app, GameUtils::GetActionPanel(app));
    group->insert(game::wheelTurn(app).action_panel);
}

Ref<PageGroup> playLevel(App& app, const PageParams& params) {
    startLevel(app, params.level.value_or(1));
    auto page = app.display.newGroup<PageGroup>();
    page->insert(app.display.newScreenRect(Color::from255(8, 26, 69)));
    // The panels go into a group of their own, while the settings corner is added to the page
    // itself, outside the game's group.
    page->play_group = page->insert(app.display.newGroup());
    addPanels(app, page->play_group);
    beginOrResume(app, page->play_group);
    page->insert(GameUtils::GetSettingsCorner(app, page));
    return page;
}

} // namespace

void hostWheelGame(App& app, const std::string& screenName) {
    wheel::install(app);
    GamePages::define(app, GamePages::PageFolder::pages, screenName, playLevel);
}

} // namespace glyph::test
