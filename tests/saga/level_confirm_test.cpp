/*
 * Tests the modal that stands before a level and after it. The options decide which form appears:
 * without post_play it offers the level for play, and with it the modal reports a cleared, quit or
 * failed level. The tests press its buttons and check the screen they lead to, along with the page
 * parameters handed on. The last two let time pass while the player has no lives.
 */
#include "saga/levels.hpp"
#include "support/saga_test.hpp"

namespace glyph::test {
namespace {

class LevelConfirm : public SagaTest {
protected:
    void show(int level, const LevelConfirmOptions& options = {}) {
        GameUtils::ShowLevelConfirmModal(app(), level, options);
        settle();
    }
    // Compares with a default paint, which is how an unearned star is left. The star's image must
    // be on the screen, since the lookup is dereferenced.
    bool tinted(const std::string& star) {
        return findImage("images/star_" + star + ".png")->fill != Paint();
    }
};

TEST_F(LevelConfirm, ShowsTheRecordAndStartsTheLevel) {
    // Two stars tint the left and the center one. The score of 65.3 is shown as a time, one minute
    // and 5.3 seconds, hence 1:05.3.
    progress().level_data[5] = {.stars = 2, .score = 65.3};
    show(5);
    gallery("saga_level_play");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Play Level 5", "High Score", "1:05.3"}));
    EXPECT_TRUE(tinted("left") && tinted("center") && !tinted("right"));
    EXPECT_DOUBLE_EQ(frame()->bottom_item->contentBounds().yMax, gameHeight(app()));

    tapText("Play");
    settle();
    EXPECT_EQ(screen(), "play");
    EXPECT_EQ(registry().current_page_params.level, 5);
}

// Before a level the cross calls onclose and leaves the screen alone. After one it goes to the
// main page and the caller's action is not run, so the counter stays at 1.
TEST_F(LevelConfirm, ClosingRunsTheCallersActionBeforeALevelAndGoesToTheMainPageAfterOne) {
    open("newuser");
    app().user.info->scenarios[2].name = "The Meadow";
    int closed = 0;
    show(2, {.onclose = [&closed] { ++closed; }});
    EXPECT_TRUE(sees("The Meadow"));
    EXPECT_FALSE(sees("High Score") || tinted("left"));
    closeByCross();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screen(), "newuser");

    show(2, {.post_play = true, .onclose = [&closed] { ++closed; }});
    closeByCross();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screen(), "mainpage");
}

TEST_F(LevelConfirm, NextGoesByTheMapUnlessTheLevelWasReachedBefore) {
    struct Case {
        int level;
        const char* screen;
    };
    passLevels(4);
    // After level 2 comes the wall at 3, and after level 4 a level not reached yet, so both go by
    // the map with new_level set. After level 3 comes level 4, which was passed before, so play
    // opens directly. That case stands last because the check below the loop reads its parameters.
    for (const Case& next : {Case{2, "mainpage"}, Case{4, "mainpage"}, Case{3, "play"}}) {
        makeWall(3);
        show(next.level, {.post_play = true, .score = 42.5});
        if (next.level == 3) gallery("saga_level_cleared");
        press("next");
        EXPECT_EQ(screen(), next.screen);
        EXPECT_EQ(registry().current_page_params.new_level, screen() == "mainpage");
    }
    EXPECT_EQ(registry().current_page_params.level, 4);
}

// Both forms lack the next button but differ in what retry does: after a quit the player sees the
// confirmation again, while a failed level starts at once.
TEST_F(LevelConfirm, AQuitLevelIsConfirmedAgainAndAFailedOneRetriedAtOnce) {
    show(3, {.post_play = true, .quit = true, .score = 0});
    gallery("saga_level_quit");
    EXPECT_TRUE(sees("You pushed the quit button") && sees("Level quit"));
    EXPECT_FALSE(findImage("images/star_left.png") || findImage("images/buttons/next.png"));
    press("retry");
    EXPECT_TRUE(sees("Play Level 3"));
    closeByCross();

    show(3, {.post_play = true, .complete = false, .score = 0});
    gallery("saga_level_failed");
    EXPECT_TRUE(sees("Level failed"));
    EXPECT_FALSE(findImage("images/buttons/next.png"));
    press("retry");
    EXPECT_EQ(screen(), "play");
}

TEST_F(LevelConfirm, WithoutLivesTheButtonWaitsForTheNextOne) {
    open("newuser");
    const int period = app().user.info->recharge_time;
    // With no lives, five are missing. Four full periods and 5 seconds until full leave 5 seconds
    // to the first life.
    setLives(0, 4 * period + 5);
    // Called directly and not through show, whose wait would let the countdown run past 0:05
    // before it is checked.
    GameUtils::ShowLevelConfirmModal(app(), 1);
    EXPECT_TRUE(sees("0:05"));
    wait(3s);
    gallery("saga_level_no_lives");
    EXPECT_TRUE(sees("No lives :("));
    EXPECT_FALSE(sees("Play"));

    // Together with the wait before, 6 seconds have passed, one more than the first life needs.
    // The open modal has to swap its message for the Play button by itself.
    wait(3s);
    EXPECT_EQ(progress().lives, 1);
    EXPECT_FALSE(sees("Lives:") || sees("No lives :("));
    tapText("Play");
    settle();
    EXPECT_EQ(screen(), "play");
}

TEST_F(LevelConfirm, NoRefillTimeLeavesThePlayerWaitingForEver) {
    struct Case {
        std::optional<int> secondsUntilFull;
        int recharge_time;
    };
    open("newuser");
    // In each case Play must be there after the wait, though the player began without lives. The
    // times are already past, the period is zero or negative, or no refill time exists. In the
    // fifth case 10 seconds for five lives at 2 seconds each puts the first life 2 seconds away.
    for (const Case& odd :
         {Case{-100, 30}, Case{0, 30}, Case{50, 0}, Case{50, -3}, Case{10, 2}, Case{{}, 2}}) {
        app().user.info->recharge_time = odd.recharge_time;
        setLives(0, odd.secondsUntilFull.value_or(0));
        // Has to follow setLives, so that the case really ends up without a refill time.
        if (!odd.secondsUntilFull) progress().recharge_ts.reset();
        show(1);
        wait(2s);
        EXPECT_TRUE(sees("Play")) << odd.secondsUntilFull.value_or(-1) << " " << odd.recharge_time;
        closeByCross();
    }
}

} // namespace
} // namespace glyph::test
