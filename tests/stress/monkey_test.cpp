/*
 * Plays the game with weighted random events, one run for each device name the desktop offers.
 * After every 250 events it checks that tapping controls can still leave the current screen, and
 * it stops at the first failure. The choices come from the seeded dice, so a run can be replayed.
 */
#include "stress/stress_test.hpp"

namespace glyph {
namespace {

class Monkey : public test::StressTest, public testing::WithParamInterface<int> {
protected:
    // Points reach 10 units past each edge: with a width of 320 and fractions from 0 to 1, x runs
    // from -10 to 330.
    Point anywhere() {
        return {dice.fraction() * (gameWidth(app()) + 20) - 10,
                dice.fraction() * (gameHeight(app()) + 20) - 10};
    }

    void scribble() {
        std::vector<Point> path{anywhere()};
        for (int steps = dice.between(1, 6); steps > 0; --steps)
            path.push_back(
                {path.back().x + 50 * dice.between(-1, 1), path.back().y + 50 * dice.between(-1, 1)});
        swipe(path);
    }

    void typeSomething() {
        static const std::vector<std::string> samples{
            "a",        "Player9", "me@example.invalid", "é漢🙂", "&x=%00'\"",
            "\xff\xc3", " ",       std::string(300, 'w')};
        if (oneIn(2)) return type(dice.pick(samples));
        pressKey(static_cast<KeyEvent::Key>(dice.between(1, static_cast<int>(KeyEvent::Key::enter))));
    }

    void randomEvent() {
        const std::pair<int, Task> choices[] = {
            {300, [this] { tapAnyControl(); }},
            {130, [this] { tap(anywhere()); }},
            {80, [this] { scribble(); }},
            {20, [this] { drag(anywhere(), anywhere(), 80ms); }},
            {80, [this] { touch(static_cast<Phase>(dice.between(0, 3)), anywhere()); }},
            {70, [this] { typeSomething(); }},
            {120, [this] { wait(frameTime); }},
            {150, [this] { wait(Millis(dice.between(20, 700))); }},
            {3, [this] { wait(Millis(dice.between(1000, 60'000))); }},
            {8, [this] { app().engine.send(SystemEvent{SystemEvent::Type::applicationResume}); }},
            {8,
             [this] {
                 session().platform().turnDevice(app().engine, static_cast<Orientation>(dice.between(0, 5)));
             }},
            {25, [this] { openAnyScreen(); }},
            {4, [this] { network.offline = oneIn(4); }},
            {1, [this] { session().platform().draw(app().engine); }},
            {1, [this] { startWatched(); }},
        };
        // The weights add up to 1000, so every draw hits a choice. A draw of 431 falls to 131,
        // then to 1, then to -79, which picks the scribble. When one weight changes, another must
        // make up for it.
        int draw = dice.between(1, 1000);
        for (const auto& [weight, act] : choices)
            if ((draw -= weight) <= 0) return act();
    }

    /// With the network back, some control must lead to another screen.
    void expectAWayOn() {
        network.restore();
        // Pages are compared as groups, not by name, so another page of the same name also counts
        // as a way on.
        const Ref<PageGroup> page = registry().current_page;
        for (int tries = 0; tries < 400 && registry().current_page == page; ++tries) {
            tapAnyControl();
            wait(300ms);
        }
        if (registry().current_page != page) return;
        gallery("dead-end-" + screen());
        ADD_FAILURE() << "no way on from " << screen() << ": " << testing::PrintToString(texts());
    }
};

TEST_P(Monkey, MeetsNoErrorAndNoDeadEnd) {
    // The device and the seed come before the start because both change the launch settings; the
    // level comes after it because it needs a running game.
    launch.platform.device = desktop::deviceNames().at(GetParam());
    seed(GetParam());
    startWatched();
    progress().current_level = 5;

    const int events = setting("GLYPH_STRESS_EVENTS", 1000);
    for (int done = 1; done <= events && !HasFailure(); ++done) {
        randomEvent();
        if (done % 250 != 0) continue;
        SCOPED_TRACE(fmt::format("after {} events", done));
        expectAWayOn();
        // Clearing only after a passed check keeps the output since the last one for the failure
        // report.
        if (!HasFailure()) console.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, Monkey, testing::Range(0, static_cast<int>(desktop::deviceNames().size())));

} // namespace
} // namespace glyph
