/*
 * Runs page changes on a simulated game and checks what each leaves on the stage, in the registry
 * and among the timers. SetUp registers two one-colour pages and opens "red"; a test then starts
 * changes with ChangePage or open, moves time on with wait, and often ends with expectOnly. Page
 * constructors run when a page is opened, so a test can register one that throws, returns nothing
 * or changes page itself. Taps on the pages' buttons add up in presses.
 */
#include "frame/buttons.hpp"
#include "frame/display_utils.hpp"
#include "frame/pages.hpp"
#include "frame/text.hpp"
#include "support/game_test.hpp"

namespace glyph {
namespace {

using GamePages::ChangePage;
using GamePages::PageFolder;

constexpr Transition allTransitions[] = {Transition::fade, Transition::slide, Transition::circle,
                                         Transition::none};

class Pages : public test::GameTest {
protected:
    void SetUp() override {
        start();
        define("red", cl_red);
        define("blue", cl_buttonbg);
        open("red");
    }

    /// A screen of one colour that shows its name, counts its taps and then does what the test adds.
    void define(const std::string& name, Color color, std::function<void(Ref<PageGroup>&)> more = {}) {
        // The lambda copies name, color and more because it runs at each opening, long after
        // define has returned. more gets the finished page by reference, so it can add to it or
        // empty it, and what it leaves is what the constructor returns.
        GamePages::define(app(), PageFolder::pages, name, [=, this](App& app, const PageParams&) {
            auto page = app.display.newGroup<PageGroup>();
            auto button = page->insert(app.display.newGroup<ButtonObject>());
            button->insert(app.display.newScreenRect(color));
            buttonize(app, button, [this] { ++presses; });
            button->place(centerX(app), centerY(app));
            page->insert(centerText(app, name, centerX(app), 200, 60));
            if (more) more(page);
            return page;
        });
    }

    // Works for pages made by define, whose one text is their name. A leftover page or transition
    // cover would show up as a second child of the stage.
    void expectOnly(const std::string& name) {
        EXPECT_EQ(screen(), name);
        EXPECT_EQ(app().display.stage()->children(), std::vector<Ref<Object>>{registry().current_page});
        EXPECT_THAT(texts(), testing::ElementsAre(name));
    }

    std::vector<std::string> history() {
        std::vector<std::string> names;
        for (const HistoryEntry& entry : registry().backtrack_registry) names.push_back(entry.page_name);
        return names;
    }

    int presses = 0;
};

TEST_F(Pages, EachTransitionFinishesOnTimeAndShieldsTheOldScreen) {
    const std::tuple<Transition, Millis, const char*> cases[] = {{Transition::fade, 400ms, "fade"},
                                                                 {Transition::slide, 200ms, "slide"},
                                                                 {Transition::circle, 1s, "circle"}};
    for (const auto& [transition, time, name] : cases) {
        bool loaded = false;
        ChangePage(app(), "blue",
                   {.transition = transition, .circle_y = -50, .onLoad = [&] { loaded = true; }});
        // The tap lands just after the change has begun, on the spot where the old screen's button
        // would otherwise count it.
        tap({160, 300});
        EXPECT_EQ(presses, 0) << name;
        // The two waits stop 5 ms short of the end and the next goes 5 ms past it. For the circle
        // that is 250 + 745 = 995 ms, then 1005 ms.
        const Millis middle = transition == Transition::circle ? 250ms : time / 2;
        wait(middle);
        gallery(std::string("transition-") + name);
        wait(time - middle - 5ms);
        EXPECT_FALSE(loaded) << name;
        wait(10ms);
        EXPECT_TRUE(loaded) << name;
        expectOnly("blue");
        open("red");
    }
}

TEST_F(Pages, AButtonHeldAcrossAChangeDoesNotFire) {
    touch(Phase::began, {160, 300});
    ChangePage(app(), "blue");
    wait(100ms);
    // The finger went down on the old screen and lifts 100 ms into the change, so the press must
    // be forgotten, not completed.
    touch(Phase::ended, {160, 300});
    EXPECT_EQ(presses, 0);
}

TEST_F(Pages, TheCircleCoversTheScreenFromAnOffCentreStart) {
    ChangePage(app(), "blue", {.transition = Transition::circle, .circle_x = 100, .circle_y = -200});
    // The circle's centre is shifted up and to the right, which makes the bottom left corner the
    // last place it reaches. By 499 ms the old red must be gone even there, and at 999 ms the new
    // colour must show.
    const Point farCorner{1, gameHeight(app()) - 1};
    wait(499ms);
    EXPECT_LT(session().platform().pixelAt(app().engine, farCorner).r, 0.05);
    wait(250ms);
    gallery("transition-circle-opening");
    wait(250ms);
    EXPECT_NEAR(session().platform().pixelAt(app().engine, farCorner).b, cl_buttonbg.b, 0.05);
}

TEST_F(Pages, AChangeDuringAnothersTransitionLeavesOneScreen) {
    for (const Transition first : allTransitions)
        for (const Transition second : allTransitions)
            for (const Millis gap : {0ms, 100ms, 700ms}) {
                ChangePage(app(), "blue", {.transition = first});
                // The gaps catch the first change as it begins, under way at 100 ms, and at 700
                // ms, when just the circle, which takes a second, is still running.
                wait(gap);
                open("red", {.transition = second});
                expectOnly("red");
            }
}

TEST_F(Pages, AChangeEndsWhatTheScreenRegistered) {
    auto stray = registry().current_page->insert(app().display.newRect(0, 0, 1, 1));
    // The two timers, the animation and the item below all belong to the current screen. A
    // callback that outlived the change would reach FAIL, and stray reads as false once its object
    // is gone.
    registry().page_timers["a"] = app().timers.after(50ms, [] { FAIL(); });
    registry().game_clock = app().timers.every(50ms, [] { FAIL(); });
    registry().page_transitions["b"] = app().animations.to(stray, {.x = 5, .onComplete = [] { FAIL(); }});
    registry().form.emplace();
    registry().registeredPageItems.push_back([](Registry& shared) { shared.kill_guesses = false; });
    registry().kill_guesses = true;
    open("blue");
    EXPECT_FALSE(stray || registry().form || registry().kill_guesses);
}

TEST_F(Pages, AnUnknownNameIsReportedAndTheScreenGoesOn) {
    bool fired = false;
    // A change that fails must not clean up the current screen first: its timer still fires and
    // its button still counts the tap.
    registry().page_timers["a"] = app().timers.after(50ms, [&] { fired = true; });
    open("setavatar");
    expectedErrors = 1;
    expectOnly("red");
    tap({160, 300});
    EXPECT_TRUE(fired && presses == 1);
}

TEST_F(Pages, AFailedConstructorLeavesNothingBehindForTheNextChange) {
    define("broken", cl_gold, [](auto&) { throw Error("half built"); });
    // Emptying page makes the constructor return an empty reference without throwing, the second
    // way to fail.
    define("nothing", cl_gold, [](auto& page) { page = {}; });
    open("broken");
    open("nothing");
    expectedErrors = 2;
    expectOnly("red");
    bool loaded = false;
    open("blue", {.onLoad = [&] { loaded = true; }});
    EXPECT_TRUE(loaded);
    expectOnly("blue");
}

TEST_F(Pages, AConstructorMayLeadElsewhere) {
    // This constructor asks for "blue" yet still returns a page of its own, while "redirect"
    // returns none. Neither counts as an error, because another change was requested meanwhile.
    define("detour", cl_gold, [this](auto&) { ChangePage(app(), "blue"); });
    GamePages::define(app(), PageFolder::pages, "redirect", [](App& app, const PageParams&) {
        ChangePage(app, "detour");
        return Ref<PageGroup>();
    });
    open("redirect");
    expectOnly("blue");
}

TEST_F(Pages, TheGamesScreensShadowTheFrameworksAndRevealTheirControls) {
    GamePages::define(app(), PageFolder::pages_core, "blue",
                      [](App&, const PageParams&) -> Ref<PageGroup> { throw Error("shadowed"); });
    Ref<Object> control;
    define("blue", cl_blue, [&](auto& page) {
        // The control starts almost invisible at 0.01. Being listed in to_reveal brings it to its
        // RestingScale of 0.5, not to 1.
        control = page->insert(app().display.newRect(0, 0, 9, 9));
        control->setScale(0.01);
        control->attached<RestingScale>() = {0.5, 0.5};
        page->to_reveal = {control};
    });
    open("blue");
    EXPECT_EQ(control->xScale, 0.5);
}

TEST_F(Pages, TheHistoryKeepsFiveAndSkipsRepeatsAndBackMoves) {
    // With the "red" from SetUp six entries would be due, as the second "blue" in a row is
    // skipped. The oldest is dropped to keep five, and the move back to "red" adds none.
    for (const char* name : {"blue", "red", "blue", "red", "blue", "blue"}) open(name);
    open("red", {.backtracking = true});
    EXPECT_THAT(history(), testing::ElementsAre("blue", "red", "blue", "red", "blue"));
    // The last entry is "blue" although "red" is showing, so "red" is recorded now. Reopening the
    // same screen leaves the previous name at "blue", and the unknown transition name reads as
    // none.
    open("red", readPageParams({{"api_call", true}, {"transition", "warp"}}));
    EXPECT_EQ(history().back(), "red");
    EXPECT_EQ(registry().previous_page_name, "blue");
    EXPECT_EQ(registry().current_page_params.transition, Transition::none);
}

TEST_F(Pages, AThousandChangesLeaveNoObjectOrTimerBehind) {
    const auto cycle = [this](int changes) {
        for (int i = 0; i < changes; ++i) {
            ChangePage(app(),
                       i % 50 == 0 ? "splash"
                       : i % 2     ? "red"
                                   : "blue",
                       {.transition = allTransitions[i % 4]});
            // 90 ms is shorter than a fade, slide or circle, so changes keep interrupting one
            // another.
            wait(90ms);
        }
        open("red");
        return std::pair(app().display.liveCount(), app().timers.liveCount());
    };
    // Four changes already visit all three pages with all four transitions, so whatever is created
    // once is in the baseline.
    const auto afterAFew = cycle(4);
    EXPECT_EQ(cycle(1000), afterAFew);
}

} // namespace
} // namespace glyph
