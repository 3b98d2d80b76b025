/*
 * Checks timers and animations by moving the clock with step(), without real waiting. Callbacks
 * note the time or a position while a step runs, which shows what happens inside it, even when one
 * step covers many firings. An exception from a callback ends up in faults and does not stop the
 * test.
 */
#include "bare_display.hpp"

namespace glyph {
namespace {

using testing::ElementsAre;
using Time = BareDisplay;

TEST_F(Time, TimersFireInDueOrderAndSeeTheirOwnMoment) {
    std::vector<double> moments;
    const auto note = [&] { moments.push_back(timers.now().count()); };
    timers.after(30ms, note);
    timers.repeat(12ms, 3, [&](int) { note(); });
    timers.after(5ms, [&] { timers.after(2ms, note); });
    step(100ms);
    // The inner timer counts from 5 ms, when its outer one fires, and so notes 7 rather than a
    // time after the step. The repeat gives 12, 24 and 36.
    EXPECT_THAT(moments, ElementsAre(7, 12, 24, 30, 36));
    EXPECT_EQ(timers.liveCount(), 0u);
}

TEST_F(Time, ADelayOfOneMillisecondOrLessMeansTheNextFrame) {
    int chained = 0, repeated = 0;
    // The inner timer is set while this frame is handled and has to wait for the next. Otherwise a
    // chain of zero delays could go on within a single frame.
    timers.after(0ms, [&] { timers.after(1ms, [&] { ++chained; }); });
    timers.every(0ms, [&] { ++repeated; });
    step(frameTime);
    EXPECT_EQ(chained, 0);
    step(frameTime);
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(repeated, 2);
}

TEST_F(Time, ATimerMayCancelItselfAndOthersAndOutlivesAFault) {
    int count = 0;
    Timer victim = timers.after(25ms, [] { FAIL(); });
    Timer self;
    self = timers.every(10ms, [&] {
        victim.cancel();
        // Thrown at 10 ms. The timer still fires at 20 and 30 ms, and victim, due at 25 ms, is
        // already cancelled.
        if (++count == 1) throw Error("first firing");
        if (count == 3) self.cancel();
    });
    step(1s);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(self);
    EXPECT_THAT(faults, ElementsAre("first firing"));
}

TEST_F(Time, APausedTimerKeepsWhatWasLeft) {
    bool fired = false;
    const Timer timer = timers.after(100ms, [&] { fired = true; });
    step(60ms);
    timer.pause();
    step(1s);
    EXPECT_FALSE(timers.untilNext());
    timer.resume();
    // 40 ms were left at the pause, so 39 are too few and one more fires the timer.
    step(39ms);
    EXPECT_FALSE(fired);
    step(1ms);
    EXPECT_TRUE(fired);
}

TEST_F(Time, FrameListenersRunSixtyTimesASecondOnAnyMonitor) {
    for (const int rate : {30, 60, 144}) {
        int calls = 0;
        const Timer listener = timers.everyFrame([&] { ++calls; });
        // At 30 steps a second each step owes two calls, while at 144 some steps make none.
        for (int frame = 0; frame < rate; ++frame) step(Millis(1s) / rate);
        listener.cancel();
        EXPECT_EQ(calls, 60) << rate;
    }
}

TEST_F(Time, AnAnimationStartsFromWhereItsDelayEndsAndMovesBetweenTimers) {
    auto box = display.newRect(0, 0, 10, 10);
    animations.to(box, {.time = 40ms, .delay = 100ms, .x = 40, .delta = true});
    timers.after(50ms, [&] { box->x = 100; });
    step(100ms);
    std::vector<double> seen;
    // The move starts from 100, where the box is when the delay ends, and goes 40 further in 40
    // ms. The four readings fall in one step, so the animation has to be brought up to date before
    // each timer fires.
    timers.repeat(10ms, 4, [&](int) { seen.push_back(box->x); });
    step(100ms);
    EXPECT_THAT(seen, ElementsAre(110, 120, 130, 140));
    EXPECT_FALSE(animations.moving());
}

TEST_F(Time, AnAnimationCompletesWithoutItsTargetButNotWhenCancelled) {
    auto gone = display.newRect(0, 0, 10, 10);
    auto stopped = display.newRect(0, 0, 10, 10);
    bool completed = false;
    animations.to(gone, {.time = 100ms, .x = 100, .onComplete = [&] { completed = true; }});
    const Animation other = animations.to(stopped, {.time = 100ms, .x = 100, .onComplete = [] { FAIL(); }});
    step(50ms);
    // Completion is still reported for a target that is gone, whereas cancelling leaves the other
    // box halfway, at 50, and skips its callback.
    gone->removeSelf();
    other.cancel();
    step(100ms);
    EXPECT_TRUE(completed);
    EXPECT_EQ(stopped->x, 50);
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // The loop takes outBounce as the last curve, so one added behind it would not be run.
    for (int curve = 0; curve <= static_cast<int>(Easing::outBounce); ++curve)
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(ease(Easing(curve), i / 1000.0), ease(Easing(curve), (i + 1) / 1000.0), 0.01)
                << curve << " " << i;
    EXPECT_LT(ease(Easing::inBack, 0.3), 0);
    EXPECT_GT(ease(Easing::outBack, 0.7), 1);
}

} // namespace
} // namespace glyph
