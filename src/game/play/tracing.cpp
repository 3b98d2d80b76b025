/*
 * Turns touches on the board into words and scores the ones that match the target. The layer made
 * by GetLetterBoard hands each touch to followFinger while the board is in play. A Swipe lives on
 * the board from the finger's landing to its end; it judges each point, and end_touch compares the
 * finished word with the target. A scored word updates the puzzle, score and progress bar, and the
 * bar's callback ends the level when enough words are found.
 */
#include "game/play/tracing.hpp"

#include "frame/log.hpp"
#include "frame/sound.hpp"
#include "frame/tables.hpp"
#include "game/play/word_game.hpp"
#include "game/progression.hpp"
#include "saga/levels.hpp"

namespace glyph::game {
namespace {

/// The points for the target word, which counts double; the stars burst and the next target is shown.
int FinalscoreWord(App& app, const TracedWord& word, std::optional<Point> end) {
    // `end` is empty when the swipe itself ended the word, and holds the finger's position when
    // the finger was lifted.
    wordGame(app).board_stars->starburst(app, std::nullopt, end);
    setNewTarget(app);
    return wordPoints(2 * word.potential_score, word.current_word.size());
}

void scoreWord(App& app, const TracedWord& word, std::optional<Point> end) {
    const WordGame& game = wordGame(app);
    playSound(app, "sounds/bell.mp3", 0.4);
    // Marked before FinalscoreWord picks the next target, so that the pick sees the puzzle with
    // this word found.
    game.board->puzzle.markFound(word.current_word);
    game.score_display->addWord(app, FinalscoreWord(app, word, end));
    game.word_display->flash(app);

    const int found = game.score_display->val;
    const bool won = winsLevel(app, found);
    // The verdict is fixed now, but the callback may come later, so it asks again whether this
    // board is still in play.
    game.tgt_progress->change(found, [&app, won, board = game.board] {
        if (won && isInPlay(app, board)) GameUtils::GameOutcome(app);
    });
}

void end_touch(App& app, LetterBoard& board, std::optional<Point> end) {
    const WordGame& game = wordGame(app);
    Swipe& swipe = *board.swipe;
    // Takes the word out of the swipe, so it is judged once and the next tile starts an empty
    // word.
    const TracedWord word = std::exchange(swipe.word, {});
    board.deactivateAll();

    if (word.current_word.empty()) {
        // A finger that runs on past the end of a found word has made no mistake.
        if (swipe.scored) return;
    } else if (word.current_word == game.target_display->text()) {
        // Set for a word found earlier too: it earns nothing, but does not count as a mistake
        // either.
        swipe.scored = true;
        if (!board.puzzle.found_words().contains(word.current_word)) scoreWord(app, word, end);
        return;
    }
    // Only the first miss of a swipe pops and shakes; later ones under the same finger stay
    // silent.
    if (std::exchange(swipe.touch_ended, true)) return;
    playSound(app, "sounds/pop.mp3", 0.8);
    game.word_display->shake(app);
}

void takeTile(App& app, LetterBoard& board, int tile) {
    playSound(app, "sounds/click.wav", 0.5);
    // The swipe must take the tile before the guess bar is shown, which reads the lengthened word
    // from it.
    board.swipe->take(board.puzzle, tile);
    board.activate(tile);
    GuessBar& guess = *wordGame(app).word_display;
    guess.stopFlash(app);
    guess.show(board.swipe->word.current_word);
}

void doTouch(App& app, LetterBoard& board, Point at) {
    const TileHit hit = board.hitTest(at);
    switch (board.swipe->judge(board.puzzle, hit)) {
    case SwipeStep::ignore: return;
    // Relies on judge answering `take` only for a hit that has a tile.
    case SwipeStep::take: return takeTile(app, board, *hit.tile);
    case SwipeStep::endWord: return end_touch(app, board, std::nullopt);
    }
}

void followFinger(App& app, LetterBoard& board, const TouchEvent& event) {
    if (event.phase == Phase::began) {
        // With the focus, a swipe that overshoots onto a button does not press it.
        app.display.setFocus(event.target);
        // Clears whatever an earlier touch left behind, so each landing starts with a fresh Swipe.
        abandonSwipe(board);
        board.swipe.emplace();
        wordGame(app).word_display->stopFlash(app);
    }
    // Moves of a finger whose landing this board did not see are ignored.
    if (!board.swipe) return;
    const Point at{event.x, event.y};
    if (event.phase == Phase::began || event.phase == Phase::moved) return doTouch(app, board, at);
    // Only a lifted finger gets its word judged; any other end of the touch just drops it.
    if (event.phase == Phase::ended) end_touch(app, board, at);
    abandonSwipe(board);
}

} // namespace

void setNewTarget(App& app) {
    const WordGame& game = wordGame(app);
    playSound(app, "sounds/chimes.mp3", 0.4);
    const WordSet& candidates = game.board->puzzle.target_words();
    if (candidates.empty()) return;
    game.target_display->show(getRandom(app.random, candidates));
    flicker(app, game.target_display->active_bg);
}

void abandonSwipe(LetterBoard& board) {
    board.swipe.reset();
    board.deactivateAll();
}

} // namespace glyph::game

namespace glyph::GameUtils {

Dictionary MakeDictionary(App& app) {
    const std::string file = "words2.txt";
    const auto text = app.engine.files.read(Folder::resource, file);
    if (!text) logLine(app, "cannot read the word list " + file);
    return readDictionary(text.value_or(""));
}

Ref<Group> GetLetterBoard(App& app, const Dictionary& dictionary) {
    auto container = app.display.newGroup();
    // The current game must already be set, with its scenario; it is not checked here. wordGame
    // below needs it too.
    auto board =
        container->insert(game::newLetterBoard(app, app.globalRegistry.current_game->scenario, dictionary));
    game::wordGame(app).board = board;
    // A transparent rectangle over the whole screen, so that the container also receives touches
    // beside the tiles.
    container->insert(app.display.newScreenRect({0, 0, 0, 0}));
    container->onTouch([&app, board](const TouchEvent& event) {
        if (game::isInPlay(app, board)) game::followFinger(app, *board, event);
        // Also returned when the board is out of play, so the layer still claims the touch.
        return true;
    });
    return container;
}

} // namespace glyph::GameUtils
