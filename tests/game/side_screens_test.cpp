/*
 * Checks the screens beside the game itself: the shared splash screen, the choice for new players,
 * the outcome banner and the corner that shows the lives. Pages are opened directly, and the tests
 * then follow where the game goes by itself or after a tap. The lives tests use the saga fixture
 * and build the corner on a page of their own.
 */
#include "frame/pages.hpp"
#include "game/screens/side_screens.hpp"
#include "saga/levels.hpp"
#include "saga/lives.hpp"
#include "support/saga_test.hpp"

namespace glyph::test {
namespace {

class SideScreens : public GameTest {
protected:
    void openSharedSplash() {
        // Replaces the page registered as the splash screen, so it has to come before the change
        // to that page.
        GamePages::define(app(), GamePages::PageFolder::pages, "splash", game::sharedSplash);
        GamePages::ChangePage(app(), "splash");
    }
    bool arrivesAt(const std::string& name) {
        const bool arrived = waitUntil([&] { return screen() == name; });
        // The page's name can change before its transition is over, so this lets the page settle
        // before it is tapped or pictured. The result was taken before this wait.
        wait(1s);
        return arrived;
    }
};

TEST_F(SideScreens, TheSharedSplashLeadsANewPlayerToTheChoiceAndAKnownOneOn) {
    start();
    EXPECT_FALSE(findImage("images/loading_bg.jpg"));
    // A copy of the handle, not a reference to the registry's field. When it turns false below,
    // the group itself has been removed.
    const auto bar = registry().nav_bar = app().display.newGroup();
    openSharedSplash();
    ASSERT_TRUE(arrivesAt("newuser"));
    gallery("newuser");
    EXPECT_FALSE(bar);
    tapImage("images/buttons/continue_btn_up.png");
    ASSERT_TRUE(arrivesAt("mainpage"));

    // Holding back the answer keeps the splash screen up long enough for its picture; releasing it
    // lets the known player go on.
    network.hold("api/user_info");
    openSharedSplash();
    wait(1s);
    gallery("shared_splash");
    network.release();
    EXPECT_TRUE(arrivesAt("mainpage"));
}

TEST_F(SideScreens, ANewPlayerCanAskForHelpOrLogInToTheSocialNetwork) {
    start();
    open("newuser");
    tapImage("images/buttons/contact_btn_up.png");
    // The address below is optional and is read without a check, so the test stops here if the
    // page did not open.
    ASSERT_TRUE(arrivesAt("webview"));
    EXPECT_THAT(*registry().current_page_params.url,
                testing::EndsWith(
                    "anonymous_requests/new?ticket[fields][1]=quillstorm&ticket[subject]=Login%20trouble"));

    open("newuser");
    tapImage("images/buttons/fb_login_up.png");
    wait(1s);
    tapText("Log in");
    EXPECT_TRUE(arrivesAt("mainpage"));
    EXPECT_TRUE(app().appstate.api_token);
}

TEST_F(SideScreens, TheOutcomeBannerRestsInTheMiddleAndGivesWayToTheLevel) {
    startAsNewPlayer();
    for (const bool won : {true, false}) {
        GamePages::ChangePage(app(), "outcome", {.level = 4, .level_complete = won});
        wait(1500ms);
        gallery(won ? "outcome_screen_won" : "outcome_screen_lost");
        // The comparison is practically exact, so the banner must be at rest at 1.5 seconds and
        // not still moving. By 3 seconds the level's own page has to be there, after a win and
        // after a loss alike.
        EXPECT_DOUBLE_EQ(findText(won ? "Level Completed" : "Level Failed")->contentBounds().center().y,
                         centerY(app()) - 40);
        wait(1500ms);
        EXPECT_TRUE(sees("Play Level 4"));
    }
}

using LivesCorner = SagaTest;

TEST_F(LivesCorner, SeedsOnlyUnsetLivesAndOtherwiseCountsWhatIsSaved) {
    const auto build = [this] {
        open("newuser");
        const auto page = registry().current_page;
        // Asking for the lives group also attaches the lives to the page, which is where the next
        // line finds the countdown.
        page->insert(GameUtils::GetLivesGroup(app(), page));
        return page->attached<saga::ScreenLives>().lives_countdown;
    };
    app().user.info->recharge_time = 30;
    progress().lives.reset();
    // With 30 seconds to a recharge and 20 left, the first one counts as begun 10 seconds ago.
    EXPECT_EQ(build()->text, "0:20");
    EXPECT_EQ(progress().lives, 4);

    setLives(1, 100);
    // Building the corner again must leave a saved time alone, or each visit to a page would start
    // the recharge afresh.
    const auto savedTime = progress().recharge_ts;
    build();
    EXPECT_TRUE(sees("1"));
    EXPECT_EQ(progress().recharge_ts, savedTime);
    wait(11s);
    EXPECT_TRUE(sees("2"));

    setLives(5, 100);
    EXPECT_EQ(build()->text, "");
}

} // namespace
} // namespace glyph::test
