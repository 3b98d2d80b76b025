/*
 * Drives the map page by touch and checks where the map lies, which modals are up and where the
 * character stands. Spots are given in the map's own coordinates, so the helpers add the map
 * image's present origin before they tap, which keeps them right after scrolling. Tests first set
 * the progress with passLevels, makeWall or setLives and then open the map, since a visit greets
 * the player with a modal that openMap closes. The waits leave room for the page's delayed steps
 * and animations.
 */
#include "dormant/map/level_path.hpp"
#include "dormant/map/map_page.hpp"
#include "frame/pages.hpp"
#include "saga/module.hpp"
#include "saga/progress.hpp"
#include "saga/settings_corner.hpp"
#include "support/saga_test.hpp"

namespace glyph::test {
namespace {

class SagaMap : public SagaTest {
protected:
    void SetUp() override {
        SagaTest::SetUp();
        GamePages::define(app(), GamePages::PageFolder::pages, "mainpage", map::mainpage);
    }

    /// And closes the modal of level 1 with which the map greets every visit.
    void openMap() {
        GamePages::ChangePage(app(), "mainpage");
        wait(2s);
        // A failed ASSERT here returns from openMap but not from the test that called it.
        ASSERT_TRUE(registry().modal);
        closeByCross();
    }
    Point origin() { return findImage("images/saga_map.jpg")->parent()->localToContent({}); }
    Point onScreen(int level) {
        return {origin().x + map::spotOf(level).x, origin().y + map::spotOf(level).y};
    }
    // Waits for the modal that the tap may bring; a test that needs a look at the moments before
    // it calls tap directly.
    void tapSpot(int level) {
        tap(onScreen(level));
        wait(1500ms);
    }
};

TEST_F(SagaMap, ANewPlayerStandsOnTheOnlySpot) {
    openMap();
    gallery("saga_map_start");
    // The map starts flush with the left edge, its origin 1000 above the bottom of the screen.
    EXPECT_EQ(origin(), (Point{0, gameHeight(app()) - 1000}));
    EXPECT_EQ(progress().level_data.size(), 1u);
    EXPECT_FALSE(sees("2"));
}

TEST_F(SagaMap, FollowsTheFingerAndSpringsBackIntoBounds) {
    openMap();
    const Point start = origin();
    drag({250, 200}, {100, 300});
    settle();
    // The drag goes 150 left and 100 down and stays within bounds, so the map follows it exactly.
    EXPECT_EQ(origin(), (Point{start.x - 150, start.y + 100}));
    EXPECT_FALSE(registry().modal);

    drag({20, 400}, {300, 100});
    settle();
    // The drag of +280 and -300 would take the origin to x 130 and y start - 200. Both are out of
    // bounds, and it springs back to 5 units beyond the starting place on either axis.
    EXPECT_EQ(origin(), (Point{5, start.y - 5}));
    // Each of these lifts the finger over another part of the screen than it came down on.
    for (int i = 0; i < 4; ++i) drag({300, 120}, {20, 400});
    settle();
    // Four drags add up to 1120 left and 1120 down, more than the map can travel, so it rests at
    // the opposite limits: x -685 and y 5.
    EXPECT_EQ(origin(), (Point{320 - 1005, 5}));
}

TEST_F(SagaMap, ASpotClosesTheCornerAndOpensItsLevel) {
    passLevels(11);
    // The first friend has both ids; the others lack one of them or are not an object at all, and
    // the map still has to open.
    progress().friends = {{{"id", 4}, {"fb_id", "100000000000002"}}, {{"id", 5}}, {{"fb_id", "3"}}, "nobody"};
    openMap();
    tap({gameWidth(app()) - 20, gameHeight(app()) - 20});
    wait(3s);
    gallery("saga_map");
    const auto panel = registry().current_page->attached<ScreenCorner>().settings_panel;
    ASSERT_TRUE(panel->active);

    // Eleven passed levels make 12 the one to play, so 13 is still ahead when it is tapped.
    tap(onScreen(13));
    tap(onScreen(12));
    wait(200ms);
    gallery("saga_map_spotlight");
    tapSpot(12);
    EXPECT_FALSE(panel->active);
    EXPECT_TRUE(sees("Play Level 12"));
    closeByCross();
    // One cross leaves no modal, so the repeated taps on spot 12 opened a single one.
    EXPECT_FALSE(registry().modal);

    tapSpot(12);
    tapText("Play");
    settle();
    EXPECT_EQ(screen(), "play");
}

TEST_F(SagaMap, AWallOpensThePaywallUntilItIsPassed) {
    passLevels(4);
    makeWall(5);
    openMap();
    gallery("saga_map_wall");
    tapSpot(5);
    EXPECT_TRUE(sees("Keep the journey Alive!"));

    // Moves the player from the wall at 5 to level 6; the map is reopened to show it, and the old
    // wall's spot then opens nothing.
    GameUtils::BumpLevelPastWall(app());
    openMap();
    gallery("saga_map_wall_passed");
    EXPECT_TRUE(sees("6"));
    tapSpot(5);
    EXPECT_FALSE(registry().modal);
}

TEST_F(SagaMap, TheWalkEndsInASecondModalAndBothCanBeClosed) {
    passLevels(5);
    GamePages::ChangePage(app(), "mainpage", {.new_level = true});
    wait(500ms);
    const auto character = findImage("images/character.png");
    // After half a second the character still stands on the spot just passed, 4 units right of the
    // spot's own x; the walk to 6 comes later.
    EXPECT_EQ(character->x, map::spotOf(5).x + 4);
    wait(3s);
    EXPECT_EQ(character->x, map::spotOf(6).x + 4);
    EXPECT_EQ(frame()->title->text, "Play Level 6");
    closeByCross();
    // The modal of level 6 lay over the greeting for level 1, so it takes two crosses to clear the
    // screen.
    EXPECT_EQ(frame()->title->text, "Play Level 1");
    closeByCross();
    EXPECT_FALSE(registry().modal);
    tapSpot(6);
    EXPECT_TRUE(sees("Play Level 6"));
}

TEST_F(SagaMap, TheCharacterStartsInViewOnAnyLevel) {
    for (const int level : {7, 22, 31, 32, 70}) {
        // Passing level - 1 levels makes this one the current level, and the map has to open
        // scrolled so that the character's whole box is visible.
        passLevels(level - 1);
        openMap();
        if (level == 31) gallery("saga_map_last_spot");
        const Bounds box = findImage("images/character.png")->contentBounds();
        EXPECT_TRUE(box.xMin >= 0 && box.xMax <= 320 && box.yMin >= 0 && box.yMax <= gameHeight(app()))
            << level;
        tapSpot(level);
        EXPECT_TRUE(sees("Play Level " + std::to_string(level)));
    }
}

TEST_F(SagaMap, ALifeComesBackToTheHeartAndToTheOpenLevel) {
    app().user.info->recharge_time = 30;
    setLives(0, 130);
    openMap();
    tapSpot(1);
    EXPECT_TRUE(sees("No lives :("));
    // The modal is not reopened: the one that said there were no lives has to change by itself
    // when a life returns.
    EXPECT_TRUE(waitUntil([this] { return sees("Play"); }));
    closeByCross();
    EXPECT_FALSE(sees("0"));
}

TEST_F(SagaMap, TheLastLifeLostInPlayComesBackToTheLevelsModal) {
    saga::install(app()); // whose level end takes a life
    progress().seen_tutorial = true;
    app().user.info->scenarios[1].decay_speed = 100; // ms a tile
    const int period = app().user.info->recharge_time;
    setLives(1, 4 * period);
    openMap();
    tapSpot(1);
    tapText("Play");
    ASSERT_TRUE(waitUntil([this] { return screen() == "play"; }));

    // Nobody touches the board, so the tiles decay until no word is left.
    ASSERT_TRUE(waitUntil([this] { return sees("Level Failed"); }, 60s));
    ASSERT_TRUE(waitUntil([this] { return sees("No lives :("); }));
    EXPECT_EQ(progress().lives, 0);
    EXPECT_FALSE(findImage("images/buttons/retry.png"));

    // One recharge period is the longest the next life may take; until then the modal offers no
    // retry.
    EXPECT_TRUE(waitUntil([this] { return bool(findImage("images/buttons/retry.png")); }, period * 1s));
    EXPECT_EQ(progress().lives, 1);
    press("retry");
    EXPECT_EQ(screen(), "play");
}

TEST_F(SagaMap, ItsDelayedStepsEndWithIt) {
    passLevels(1);
    GamePages::ChangePage(app(), "mainpage", {.new_level = true});
    wait(100ms);
    open("newuser");
    // The page is left after 100 ms, and 3 s is longer than openMap allows for the greeting, so a
    // step that outlived the page would have brought up its modal by now.
    wait(3s);
    EXPECT_FALSE(registry().modal);
}

} // namespace
} // namespace glyph::test
