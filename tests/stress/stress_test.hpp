#pragma once

#include "support/game_test.hpp"

namespace glyph::test {

/// A game played at random. scripts/stress sets GLYPH_STRESS_EVENTS, GLYPH_STRESS_REPLIES and
/// GLYPH_STRESS_SEED for the long runs; the same values replay the same run.
class StressTest : public GameTest {
protected:
    static int setting(const char* variable, int fallback);

    /// Starts or restarts the game, and from then on tells the errors that a player must never meet
    /// from changes to a screen that the game does not contain.
    void startWatched();
    void seed(int shard);
    bool oneIn(int chances) { return dice.between(1, chances) == 1; }

    /// The middles of everything that is shown, on the screen and listens to the finger.
    std::vector<Point> controls();
    void tapAnyControl();
    /// Opens one of the screens, with the parameters that it may read.
    void openAnyScreen();

    Random dice;
};

} // namespace glyph::test
