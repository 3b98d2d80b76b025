#pragma once

#include "dormant/wheel/phrase_board.hpp"
#include "dormant/wheel/wheel_panel.hpp"
#include "host_screen.hpp"
#include "support/game_test.hpp"

namespace glyph::test {

using ::testing::Contains;
using ::testing::Not;

/// Plays the wheel game by touch, on the stand-in for its play screen.
class WheelTest : public GameTest {
protected:
    /// A level without freebies: the standard wheel, and nothing revealed.
    static LevelScenario plainLevel();
    /// The first call starts the game.
    void play(const std::string& phrase, const LevelScenario& scenario = plainLevel());
    void play(const std::string& phrase, int level);

    WheelTurn& turn() { return game::wheelTurn(app()); }
    Ref<wheel::WheelStrip> strip() { return wheel::currentStrip(app()); }
    Json& account() { return app().user.info->account; }
    /// The tiles in reading order, with "_" for a hidden one.
    std::string board();

    /// Taps the picture "images/" + name + ".png", and waits for what it opens.
    void press(const std::string& name);
    void pushKeys(const std::string& letters);
    /// Flicks the strip just so far that it will stop on that value. No time passes.
    void flick(const std::string& value, int direction = 1);
    /// From the action panel until the consonant keyboard stands.
    void spinFor(const std::string& points);
    /// Spins and calls the letter, and waits until the next move can be made.
    void call(const std::string& letter, const std::string& points);

private:
    bool started_ = false;
};

} // namespace glyph::test
