/*
 * Checks timed effects by waiting for known moments and reading scale, alpha and position, then
 * checks that loops end with the screen and that one-shot effects leave nothing behind.
 */
#include "kit/effects.hpp"
#include "kit_test.hpp"

namespace glyph {
namespace {

using namespace EffectUtils;
using Effects = test::KitTest;

TEST_F(Effects, LoopsKeepTheirRhythm) {
    auto growing = addSquare(), blinking = addSquare(), first = addSquare(), second = addSquare();
    second->alpha = 0;
    GrowShrink(app(), growing, 0.9, 1.1);
    Pulse(app(), blinking, 0, 50ms, 400ms);
    // The pair takes turns: at 800 ms the first is half faded and the second still hidden, at 1600
    // ms just the second shows, and by 3000 ms the first is back.
    AlternateObjects(app(), first, second);
    wait(400ms);
    EXPECT_NEAR(growing->xScale, 1.1, 0.01);
    wait(400ms);
    EXPECT_NEAR(growing->xScale, 0.9, 0.01);
    EXPECT_EQ(blinking->alpha, 0);
    EXPECT_NEAR(first->alpha, 0.5, 0.1);
    EXPECT_EQ(second->alpha, 0);
    wait(800ms);
    EXPECT_EQ(first->alpha + blinking->alpha, 0);
    EXPECT_EQ(second->alpha, 1);
    wait(1400ms);
    EXPECT_EQ(first->alpha, 1);
}

TEST_F(Effects, AScreenChangeStopsEveryLoopThoughTheyShareSlots) {
    // Left on the stage, so that they outlive the screen.
    for (int i = 0; i < 3; ++i) Pulse(app(), app().display.newRect(0, 0, 5, 5), 0.2);
    wait(700ms);
    open("blank");
    wait(1s);
    EXPECT_EQ(app().animations.liveCount(), 0u);
}

TEST_F(Effects, OneShotsLeaveThingsAsTheyWere) {
    auto square = addSquare();
    const std::size_t objects = app().display.liveCount();
    EXPECT_FALSE(Shake(app(), {}));
    Shake(app(), square);
    Flash(app());
    wait(frameTime);
    EXPECT_GT(square->x, 50);
    wait(200ms);
    EXPECT_DOUBLE_EQ(square->x, 50);
    // An equal count means that whatever Shake and Flash created is gone again.
    EXPECT_EQ(app().display.liveCount(), objects);

    BlurCover(app());
    wait(600ms);
    EXPECT_DOUBLE_EQ(registry().current_page->parent()->alpha, 0.1);
}

} // namespace
} // namespace glyph
