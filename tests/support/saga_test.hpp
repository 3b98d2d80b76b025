#pragma once

#include "frame/device.hpp"
#include "frame/pages.hpp"
#include "kit/modal.hpp"
#include "support/game_test.hpp"

namespace glyph::test {

/// A new player, and shorthands for the saga layer's state.
class SagaTest : public GameTest {
protected:
    void SetUp() override { startAsNewPlayer(); }

    /// Long enough for one modal to leave, the next to come and its controls to pop in.
    void settle() { wait(1200ms); }
    Ref<ModalFrame> frame() { return registry().modal.as<ModalFrame>(); }
    void closeByCross() {
        tap(frame()->close_cross);
        settle();
    }
    /// Taps the button of "images/buttons/NAME.png".
    void press(const std::string& name) {
        tapImage("images/buttons/" + name + ".png");
        settle();
    }

    /// Puts an empty screen in the place of the game's own.
    void defineBlank(const std::string& screenName) {
        GamePages::define(
            app(), GamePages::PageFolder::pages, screenName,
            [](App& running, const PageParams&) { return running.display.newGroup<PageGroup>(); });
    }

    void passLevels(int last) {
        for (int level = 1; level <= last; ++level)
            progress().level_data[level] = {
                .stars = (level - 1) % 3 + 1, .complete = true, .saga_order = level};
    }
    void makeWall(int level) { app().user.info->scenarios[level].style = "wall"; }
    void setLives(int lives, std::int64_t secondsUntilFull) {
        progress().lives = lives;
        progress().recharge_ts = os_time(app()) + secondsUntilFull;
    }
    CurrentGame& playing(const Json& scenario) {
        registry().current_game = std::make_shared<CurrentGame>();
        registry().current_game->scenario = readScenario(scenario);
        return *registry().current_game;
    }
};

} // namespace glyph::test
