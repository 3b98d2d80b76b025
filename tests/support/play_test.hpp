#pragma once

#include "game/play/word_game.hpp"
#include "support/game_test.hpp"

namespace glyph::test {

/// Plays the word game by touch. It looks at the board only to learn where a word lies.
class PlayTest : public GameTest {
protected:
    /// Signs up and opens that level, with the tutorial behind the player.
    void startAtLevel(int level);
    /// From the first step of the tutorial until the level stands.
    void passTutorial();

    game::WordGame& level() { return game::wordGame(app()); }
    const Puzzle& puzzle() { return level().board->puzzle; }
    std::string shownTarget() { return level().target_display->text(); }
    Point tileCenter(int tile) { return level().board->localToContent(Grid::centerOf(tile)); }
    /// The tiles of the shown target; throws when it cannot be traced.
    std::vector<int> targetTiles();
    /// A finger's way through the centres of those tiles, in small straight steps.
    std::vector<Point> wayThrough(const std::vector<int>& tiles);

    /// No time passes in these. The first answers the word.
    std::string traceTarget();
    void traceTargets(int count);
    /// Each waits until the outcome card's buttons can be tapped.
    void winLevel();
    void loseLevel();
    /// Taps the text and waits until the next screen stands.
    void tapAndWait(const std::string& text);
};

} // namespace glyph::test
