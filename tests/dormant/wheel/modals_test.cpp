/*
 * Opens the wheel game's dialogs over a running level and checks what they say and what the clock,
 * the lives and the result do meanwhile. Each test starts its board with play(), shows a dialog
 * through GameUtils or the corner panel, lets time run with wait(), then reads the screen and the
 * player's state.
 */
#include "account/turn.hpp"
#include "frame/device.hpp"
#include "game/level_dialogs.hpp"
#include "saga/settings_corner.hpp"
#include "wheel_test.hpp"

namespace glyph::test {
namespace {

TEST_F(WheelTest, WithoutLivesTheModalCountsDownBeforeItOffersPlay) {
    play("CAT");
    app().appstate.app_state.level_data[5] = {.stars = 2, .score = 2500};
    PlayerInfo& info = *app().user.info;
    progress().lives = info.lives = 0;
    info.recharge_time = 30;
    // The 75 s hold two full recharges of 30 s and 15 s of a third, so the countdown starts at
    // 0:15. After 16.1 s about 58.9 s are left, 28.9 s of them in the current recharge, shown as
    // 0:29. The later minute passes the 75 s, and play is offered.
    info.recharge_ts = os_time(app()) + 75;
    GameUtils::ShowLevelConfirmModal(app(), 5);
    EXPECT_TRUE(sees("0:15"));
    wait(16100ms);
    gallery("wheel-modal-no-lives");
    EXPECT_TRUE(sees("No lives :("));
    EXPECT_TRUE(sees("0:29"));
    EXPECT_FALSE(findImage("images/icons/star_light.png"));

    wait(60s);
    gallery("wheel-modal-two-stars");
    EXPECT_FALSE(sees("Lives:"));
    EXPECT_TRUE(sees("Play Level 5"));
    press("buttons/play");
    EXPECT_EQ(registry().current_game->scenario.level, 5);
}

TEST_F(WheelTest, TheInformationModalHoldsTheClock) {
    play("CAT", 4);
    GameUtils::ShowScenarioInfoModal(app());
    // 70 s is longer than the level's one minute, so the level would be over by now if the clock
    // ran under the modal. The 0:57 soon after closing shows that the count goes on from there.
    wait(70s);
    gallery("wheel-modal-info");
    EXPECT_TRUE(sees("You have 1:00 to complete this puzzle"));
    press("buttons/rematch");
    EXPECT_TRUE(waitUntil([&] { return sees("0:57"); }, 4s));

    GameUtils::ShowFailureModal(app());
    wait(600ms);
    gallery("wheel-modal-failure");
}

TEST_F(WheelTest, ALevelEndsOnceWhateverTheExitConfirmationDoes) {
    play("CAT", 4);
    GameUtils::ShowExitConfirmModal(app());
    // The clock does run under this dialog: 65 s outlast the minute of level 4, so the level ends
    // and its result replaces the question.
    wait(65s);
    EXPECT_TRUE(sees("Score: 0"));
    EXPECT_FALSE(sees("you pushed the exit button"));

    play("CAT");
    user::gameTurnResult(app(), TurnOutcome::solved);
    // Read after the win is recorded, so a life taken by the confirmed exit would show as a
    // difference.
    const auto lives = progress().lives;
    GameUtils::ShowExitConfirmModal(app());
    wait(1s);
    press("icons/login_icon");
    wait(5s);
    EXPECT_TRUE(sees("Score: 3,000"));
    EXPECT_EQ(progress().lives, lives);
}

TEST_F(WheelTest, TheCornerSwitchesSoundAndAsksBeforeLeavingOnlyAfterAMove) {
    play("CAT");
    press("buttons/play");
    // Only the toggle's upper-left quarter is on the screen.
    tap({gameWidth(app()) - 10, gameHeight(app()) - 10});
    wait(400ms);
    EXPECT_TRUE(registry().current_page->attached<ScreenCorner>().settings_panel->active);
    press("icons/music_icon");
    press("icons/sound_icon");
    gallery("wheel-corner");
    EXPECT_TRUE(app().appstate.music_disabled && app().appstate.audio_disabled);
    press("icons/login_icon");
    EXPECT_NE(screen(), "playlevel");

    play("CAT");
    // One called letter counts as a move, which makes leaving ask first. Above, with no move made,
    // the same icon leaves at once.
    call("C", "300");
    press("buttons/play");
    press("icons/login_icon");
    EXPECT_TRUE(sees("you pushed the exit button"));
    press("buttons/rematch");
    EXPECT_EQ(screen(), "playlevel");
    EXPECT_FALSE(registry().current_page->attached<ScreenCorner>().settings_panel->active);
}

} // namespace
} // namespace glyph::test
