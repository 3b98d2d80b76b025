/*
 * Spreads a decay from tile to tile until no target word is left or the board is out of play.
 * do_infection starts it on a random tile, infect animates a tile and picks its successor, and
 * infection_complete marks the tile decayed and sets a timer for the next infect. Timers and
 * animations link the stages, so each one asks isInPlay again before it goes on.
 */
#include "game/play/decay.hpp"

#include "frame/display_utils.hpp"
#include "frame/log.hpp"
#include "frame/sound.hpp"
#include "game/play/tracing.hpp"
#include "game/play/word_game.hpp"
#include "saga/levels.hpp"

#include <numbers>

namespace glyph::game {
namespace {

void infect(App& app, const Ref<LetterBoard>& board, int tile_id);

Millis decaySpeed(const App& app) {
    // The level must have a decay speed before an infection starts, since value() throws without
    // one.
    return Millis(app.globalRegistry.current_game->scenario.decay_speed.value());
}

int chooseNext(App& app, const Puzzle& puzzle, int tile_id) {
    if (const std::vector<int> beside = puzzle.soundNeighbors(tile_id); !beside.empty())
        return app.random.pick(beside);
    logLine(app, "restarting infection");
    return app.random.pick(puzzle.soundTiles());
}

/// The mask's thorn points up at 0.
double thornAngle(int tile_id, int next) {
    // A next tile straight above gives atan2 90 and so 0; one straight to the right gives 180 and
    // so 90.
    const Point from = Grid::centerOf(tile_id);
    const Point to = Grid::centerOf(next);
    return std::atan2(from.y - to.y, from.x - to.x) * 180 / std::numbers::pi - 90;
}

/// Keeps the letter readable where the tile under it has gone dark. It lies beside the board rather
/// than in it, so that lifted tiles do not cover it.
void showInverse(App& app, LetterBoard& board, int tile_id) {
    constexpr Millis steady = 900ms;
    const Point at = board.localTransform()(Grid::centerOf(tile_id));
    auto inverse = board.parent()->insert(tileLetter(app, board.puzzle.letter(tile_id), at, cl_white));
    inverse->setScale(board.xScale);
    board.tile(tile_id)->inverse = inverse;
    // At a decay speed of 2000 ms the letter stays for 900 and fades for 1100, ending with the
    // decay; at 900 or less it does not fade.
    if (const Millis fade = decaySpeed(app) - steady; fade > 0ms)
        app.animations.to(inverse, {.time = fade, .delay = steady, .rotation = 360, .alpha = 0});
}

void infection_complete(App& app, const Ref<LetterBoard>& board, int tile_id, int next_for_infection) {
    if (!isInPlay(app, board)) return;
    playSound(app, "sounds/wink.mp3", 0.5);
    LetterTile& tile = *board->tile(tile_id);
    tile.ltr->text = decayedLetter;
    tile.ltr->alpha = 1;
    killGroup(tile.inverse);
    board->puzzle.decay(tile_id);

    // The targets are read after the decay, because losing a letter can rule out the word on
    // display.
    const WordSet& targets = board->puzzle.target_words();
    if (!targets.contains(wordGame(app).target_display->text())) setNewTarget(app);
    if (targets.empty()) return GameUtils::GameOutcome(app);
    // The next tile waits one more decay period, so at 2000 ms infections start about 4 s apart.
    app.timers.after(decaySpeed(app),
                     [&app, board, next_for_infection] { infect(app, board, next_for_infection); });
}

void infect(App& app, const Ref<LetterBoard>& board, int tile_id) {
    if (!board) return logLine(app, "nil x??");
    if (!isInPlay(app, board)) return;
    playSound(app, "sounds/beam.wav", 0.05);
    showInverse(app, *board, tile_id);

    const Ref<LetterTile> tile = board->tile(tile_id);
    // The successor is chosen now, so that the thorn can point at it while this tile decays.
    const int next = chooseNext(app, board->puzzle, tile_id);
    tile->setMask("images/pointed_infection_mask.png").setScale(0.1);
    app.animations.to(tile, {.time = 200ms, .maskRotation = thornAngle(tile_id, next) + 360});
    app.animations.to(tile, {.time = decaySpeed(app), .maskScale = 1.5});
    const auto complete = [&app, board, tile_id, next] { infection_complete(app, board, tile_id, next); };
    app.animations.to(tile->ltr,
                      {.time = decaySpeed(app), .rotation = 360, .alpha = 0.2, .onComplete = complete});
}

} // namespace

void do_infection(App& app, const Ref<LetterBoard>& board) {
    if (!isInPlay(app, board)) return;
    logLine(app, "it has begun");
    // Tile ids count from 1.
    infect(app, board, app.random.between(1, board->puzzle.grid().tileCount()));
}

} // namespace glyph::game
