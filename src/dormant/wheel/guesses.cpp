/*
 * Carries out what the letter keys ask for and passes the result on to scoring, messages and the
 * level's end. A called letter is recorded, uncovered and scored, then ends as a hit or a miss; a
 * typed letter goes onto the board, and CheckGuess judges the whole phrase. A miss or a judged
 * attempt sets kill_guesses, which locks the keyboard until another is built. Winning and losing
 * both land after a delay, so the player can read the message first.
 */
#include "dormant/wheel/guesses.hpp"

#include "account/turn.hpp"
#include "dormant/wheel/action_panel.hpp"
#include "dormant/wheel/phrase_board.hpp"
#include "dormant/wheel/style.hpp"
#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "frame/sound.hpp"
#include "game/wheel_actions.hpp"

namespace glyph {
namespace wheel {
namespace {

constexpr Millis readingTime = 1200ms;

void say(App& app, const std::string& text, Color color = cl_white, Task then = {}) {
    game::wheelTurn(app).current_message->change(text, color, std::move(then));
}

void solveSoon(App& app) {
    game::afterInLevel(app, readingTime, [&app] { user::gameTurnResult(app, TurnOutcome::solved); });
}

void announceSolved(App& app, double volume, Task then = {}) {
    playSound(app, "sounds/fx/Spindrel_PuzzleSolve.mp3", volume);
    say(app, "You solved the puzzle!", cl_green, std::move(then));
}

/// Lights the letter's tiles, which then turn one a second, and counts them.
int uncover(App& app, const std::string& letter) {
    int found = 0;
    for (const Ref<BoardTile>& tile : boardTiles(app)) {
        if (tile->letter != letter) continue;
        tile->hidden = false;
        // With three matches the tiles start at 0, 1000 and 2000 ms, numbered 1, 2 and 3.
        tile->activate(found * 1000ms, found + 1);
        ++found;
    }
    return found;
}

std::string countMessage(const std::string& letter, int found) {
    if (found == 1) return "There is 1 '" + letter + "'";
    return "There are " + (found == 0 ? "no" : std::to_string(found)) + " '" + letter + "'s";
}

// Points may be negative, as for a bought vowel; unset winnings count as zero.
void addPoints(App& app, int points) {
    GameState& progress = app.appstate.game_state;
    progress.winnings = progress.winnings.value_or(0) + points;
    progress.cached_winnings = progress.cached_winnings.value_or(0) + points;
    appstate::Save(app);
    const WheelTurn& turn = game::wheelTurn(app);
    if (turn.tgt_progress) turn.tgt_progress->change(*progress.winnings);
    changeText(app, turn.current_cash_val, number_format(*progress.winnings) + " pts");
}

void miss(App& app, const std::string& message) {
    app.globalRegistry.kill_guesses = true;
    playSound(app, "sounds/buzz.mp3", 0.4);
    say(app, message);
    // Stored and saved before the delayed bust, so that a screen rebuilt in between can still take
    // up the miss through HandleExistingGuessResult.
    app.appstate.game_state.guess_result = message;
    appstate::Save(app);
    bustSoon(app);
}

void warnOfNoConsonants(App& app, const StatusMessage& warning) {
    game::afterInLevel(app, 500ms, [&app, warning] {
        GameUtils::GetConsonantsMessage(app);
        say(app, warning.text, warning.color);
    });
}

/// While the messages run, neither the clock nor another move may undo the win.
void winByLastLetter(App& app, const std::string& message) {
    game::levelClock(app).pause();
    for (const Ref<Object>& control : game::wheelTurn(app).action_panel->children())
        if (const auto button = control.as<ButtonObject>()) button->disable();
    // Each step hangs on the message before it: the count, then the solved text, then the delayed
    // result.
    say(app, message, cl_white, [&app] { announceSolved(app, 0.5, [&app] { solveSoon(app); }); });
}

void hit(App& app, const std::string& message) {
    playSound(app, "sounds/chimes.mp3");
    const auto warning = GameUtils::GetConsonantsMessage(app);
    killGroup(game::wheelTurn(app).keyboard);
    // The panel has to be up before the check for a full board, because winByLastLetter disables
    // the buttons it finds there.
    game::showActionPanel(app, GameUtils::GetActionPanel(app));
    if (std::ranges::none_of(boardTiles(app), [](const auto& tile) { return tile->hidden; }))
        return winByLastLetter(app, message);
    say(app, message, cl_white, [&app, warning] {
        if (warning) warnOfNoConsonants(app, *warning);
    });
}

} // namespace

void callLetter(App& app, const std::string& letter, bool bought) {
    WheelTurn& turn = game::wheelTurn(app);
    turn.letters_revealed.push_back(letter);
    appstate::Save(app);

    const int found = uncover(app, letter);
    if (found >= 2) cheer(app, found > 3 ? "firework_great" : "firework_nice", 50)->alpha = 0.8;
    // A spin of 500 with three tiles found adds 1500, and a spin result that is no number adds 0.
    // A bought vowel costs its price once, even when none is found.
    addPoints(app, bought ? -app.game_config.vowel_price : asInt(turn.spin_result).value_or(0) * found);
    (found > 0 ? hit : miss)(app, countMessage(letter, found));
}

bool typeGuess(App& app, const std::string& letter) {
    const Ref<BoardTile> tile = GameUtils::GetNextGuessLetter(app);
    if (!tile) return false;
    const Point middle = tile->boundsInParent().center();
    tile->letter_guess = letter;
    // The letter is a sibling of the tile, so it is placed in the parent's coordinates and sized
    // by the tile's scale: 11 at an xScale of 0.5.
    tile->letter_guess_obj = tile->parent()->insert(
        centerText(app, letter, middle.x, middle.y, 22 * tile->xScale, rounded(cl_black, {}, true)));
    if (tile->activated) tile->deactivate();
    GameUtils::UpdatePhraseGuess(app);
    highlightNextGuess(app);
    return true;
}

void eraseGuess(App& app) {
    Ref<BoardTile> last;
    for (const Ref<BoardTile>& tile : boardTiles(app))
        if (!tile->letter_guess.empty()) last = tile;
    if (!last) return;
    // The highlight comes off before the erase, while GetNextGuessLetter still names the tile that
    // carries it.
    if (const auto next = GameUtils::GetNextGuessLetter(app)) next->deactivate();
    last->clearGuess();
    last->activate();
    GameUtils::UpdatePhraseGuess(app);
}

void highlightNextGuess(App& app) {
    if (const auto tile = GameUtils::GetNextGuessLetter(app)) tile->activate();
}

void bustSoon(App& app) {
    game::afterInLevel(app, readingTime, [&app] { user::levelBust(app); });
}

} // namespace wheel

bool GameUtils::CheckGuess(App& app) {
    using namespace wheel;
    // Spaces and case in the phrase do not count: "New York" becomes NEWYORK, and an attempt must
    // have 7 letters to be judged at all.
    std::string answer = toUpper(trim(game::gamedata(app).phrase.phrase));
    std::erase(answer, ' ');
    const std::string& attempt = game::wheelTurn(app).phrase_guess;
    if (attempt.size() != answer.size()) return false;

    // An attempt is judged once, however often it is submitted.
    app.globalRegistry.kill_guesses = true;
    if (attempt == answer) {
        game::levelClock(app).pause();
        announceSolved(app, 0.6);
        // Started at once beside the message, not after it as in winByLastLetter.
        solveSoon(app);
        return true;
    }
    say(app, "That guess is incorrect", cl_red);
    game::afterInLevel(app, readingTime, [&app] { clearGuesses(app); });
    bustSoon(app);
    return false;
}

std::optional<StatusMessage> GameUtils::HandleExistingGuessResult(App& app) {
    const auto stored = asText(app.appstate.game_state.guess_result);
    // Without a current game or a stored text there is nothing to take up, and no reset is
    // scheduled.
    if (!app.globalRegistry.current_game || !stored) return std::nullopt;
    game::afterInLevel(app, 1s, [&app] { user::resetPlayboard(app); });
    return StatusMessage{*stored, cl_orange};
}

} // namespace glyph
