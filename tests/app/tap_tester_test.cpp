/*
 * Lets the automatic tapper loose, first on a bare page with hand-made controls and then on the
 * real game, and counts what it hits. The fixture opens an empty page and starts the tapper, after
 * which a test adds controls and waits in steps of two seconds. Simulated time makes an hour of
 * play practical. A separate test at the end covers the reading of dates.
 */
#include "frame/buttons.hpp"
#include "frame/pages.hpp"
#include "frame/tap_tester.hpp"
#include "frame/time_utils.hpp"
#include "kit/modal.hpp"
#include "support/game_test.hpp"

namespace glyph {
namespace {

using testing::HasSubstr;
using testing::Not;

class TapTesting : public test::GameTest {
protected:
    /// The first step comes two seconds from now.
    void startOnAnEmptyScreen() {
        start();
        GamePages::define(app(), GamePages::PageFolder::pages, "empty",
                          [](App& app, const PageParams&) { return app.display.newGroup<PageGroup>(); });
        open("empty");
        wait(2s);
        EXPECT_THAT(console, Not(HasSubstr("TapTester")));
        TapTester::init(app());
        // A second init must not add a second timer, which would double the taps counted in the
        // tests.
        TapTester::init(app());
        wait(50ms);
    }

    Ref<Rect> addControl(const Ref<Group>& parent) {
        // The control sits one group deeper than its parent, so the tapper has to search below the
        // top level. Its fractional x shows whether taps land on whole points.
        return parent->insert(app().display.newGroup())->insert(app().display.newRect(100.5, 200, 40, 20));
    }
};

TEST_F(TapTesting, TapsEveryTwoSecondsWhateverHappensAndKeepsToTheOpenModal) {
    startOnAnEmptyScreen();
    wait(2s);
    EXPECT_THAT(console, HasSubstr("TapTester: nothing tapable"));

    int onScreen = 0, onModal = 0;
    makeTapable(addControl(registry().current_page), [&onScreen] {
        // The first tap throws. The tapper has to carry on, so 6 s still give three taps.
        if (++onScreen == 1) throw Error("a faulty control");
    });
    expectedErrors = 1;
    wait(6s);
    EXPECT_EQ(onScreen, 3);

    const auto modal = app().display.newGroup();
    makeTapable(addControl(modal), [&onModal] { ++onModal; });
    GameUtils::RegisterModal(app(), modal);
    wait(4s);
    // Two more steps both go to the modal, and the control beneath it stays at 3.
    EXPECT_EQ(std::pair(onScreen, onModal), std::pair(3, 2));
}

TEST_F(TapTesting, EndsTheTouchItBeganUnlessTheControlIsGone) {
    startOnAnEmptyScreen();
    std::vector<TouchEvent> events;
    const auto control = addControl(registry().current_page);
    control->attached<InputMarks>()._is_touchable = true;
    // The comma stores the event and then returns true, which claims the touch.
    control->onTouch([&events](const TouchEvent& event) { return events.push_back(event), true; });
    wait(4300ms);
    // One complete touch and the start of a second, which is still open when the control is
    // removed below.
    ASSERT_EQ(events.size(), 3u);
    const TouchEvent &began = events[0], &ended = events[1];
    EXPECT_TRUE(began.phase == Phase::began && ended.phase == Phase::ended);
    EXPECT_NEAR((ended.time - began.time).count(), 300, 1);
    EXPECT_EQ((Point{ended.xStart, ended.yStart}), (Point{began.x, began.y}));
    EXPECT_TRUE(control->contentBounds().contains({began.x, began.y}) && began.x == std::floor(began.x));

    control->removeSelf();
    int taps = 0;
    const auto speck = addControl(registry().current_page);
    // Shrinks the control from 40 by 20 to 0.4 by 0.2, so there may be no whole point inside it
    // and it must still be hit.
    speck->setScale(0.01);
    makeTapable(speck, [&taps] { ++taps; });
    wait(300ms);
    EXPECT_THAT(console, HasSubstr("Current touch target not found"));
    EXPECT_EQ(taps, 1);
}

TEST_F(TapTesting, PressesANavigationBarNowAndThen) {
    startOnAnEmptyScreen();
    std::vector<int> pressed;
    const auto bar = registry().nav_bar = app().display.newGroup();
    bar->insert(app().display.newGroup());
    // The buttons hang on the second child, so looking at the first one is not enough.
    bar->insert(app().display.newGroup())->attached<NavBarButtons>().pressButton =
        [&pressed](int number, bool) { pressed.push_back(number); };
    for (int step = 0; step < 400; ++step) TapTester::random_tap(app());
    // About one step in four goes to the bar. For that share a spread of 35 is some four standard
    // deviations, so chance alone will hardly fail the test.
    EXPECT_NEAR(pressed.size(), 100, 35);
    EXPECT_EQ(std::set(pressed.begin(), pressed.end()), (std::set{1, 2, 3, 4, 5, 6}));
}

TEST_F(TapTesting, TheGamePlaysByItselfForAnHourWithoutAnError) {
    setDeveloperOverrides({{"debug_taptester", true}});
    start();
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Cleared each quarter, so both pages must turn up again within about 450 taps; a tapper
        // stuck on one page fails.
        console.clear();
        wait(15min);
        EXPECT_THAT(console, HasSubstr("TapTester: mainpage")) << quarter;
        EXPECT_THAT(console, HasSubstr("TapTester: play")) << quarter;
    }
}

TEST(TimeHelper, ReadsADateInTheLocalZoneAndNothingElse) {
    const char* zone = std::getenv("TZ");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> ownZone = zone ? std::optional<std::string>(zone) : std::nullopt;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Summer time is two hours ahead of UTC, so 13:45 means 11:45 UTC. The January date below is
    // one hour ahead and lands on midnight UTC.
    EXPECT_EQ(Time::mysql2unix("2014-05-01 13:45:00"), 1'398'944'700);
    EXPECT_EQ(Time::mysql2unix("2014-01-01 01:00:00"), 1'388'534'400);
    for (const char* text : {"", "2014-05-01", "2014-05 13:45:00", "2014-05-01 13:45:00 and more"})
        EXPECT_THROW(Time::mysql2unix(text), Error) << text;
    ownZone ? setenv("TZ", ownZone->c_str(), 1) : unsetenv("TZ");
}

} // namespace
} // namespace glyph
