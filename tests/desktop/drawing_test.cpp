/*
 * Pixel checks of the renderer: a test builds a small scene through display, reads single points
 * back with at() and compares them using Shows, which tolerates slight differences. Many points
 * sit a fraction of a unit inside or outside an edge, so a shape that is slightly off fails.
 * Nothing drawn reads as black, so black marks the outside of shapes and the hidden side of masks.
 * One test instead asks a GlGraphics of its own whether a frame needs drawing at all.
 */
#include "rig.hpp"

#include "desktop/graphics/gl_graphics.hpp"

namespace glyph::desktop {
namespace {

constexpr Color midGrey{0.5, 0.5, 0.5};

class Drawing : public Rig {
protected:
    Drawing() {
        // Columns 0 to 19 are white and let a masked object show, columns 20 to 39 are black and
        // hide it, so the border runs through the picture's centre.
        addPicture("left_half.png", 40, 40, [](int x, int) { return x < 20 ? white : black; });
    }
};

TEST_F(Drawing, AnchorsPlaceShapesAndGroups) {
    // Hung by its lower right corner, the box covers x from 60 to 100 and y from 80 to 100.
    display.newRect(0, 0, 40, 20, red)->place(Anchor::BottomRight, 100, 100);
    const auto group = display.newGroup();
    group->insert(display.newRect(500, 500, 20, 20, green));
    // The group's bounds come from its child around 500, 500, so placing it carries the child to
    // 100 to 120 on both axes.
    group->place(Anchor::TopLeft, 100, 100);

    EXPECT_THAT(at(60.2, 80.2), Shows(red));
    EXPECT_THAT(at(99.8, 99.8), Shows(red));
    EXPECT_THAT(at(59.8, 90), Shows(black));
    EXPECT_THAT(at(100.2, 100.2), Shows(green));
    EXPECT_THAT(at(120.2, 110), Shows(black));
}

TEST_F(Drawing, GradientsRunDownwardsAndOpacityIsInherited) {
    display.newRect(50, 100, 50, 200, Gradient{red, blue});
    const auto group = display.newGroup();
    group->alpha = 0.5;
    // The opacities multiply: 0.5 of the group times 0.5 of the colour leaves green at 0.25 over
    // black.
    group->insert(display.newRect(150, 100, 50, 50, {0, 1, 0, 0.5}));

    EXPECT_THAT(at(50, 1), Shows(red));
    EXPECT_THAT(at(50, 100), Shows(Color{0.5, 0, 0.5}));
    EXPECT_THAT(at(50, 199), Shows(blue));
    EXPECT_THAT(at(150, 100), Shows(Color{0, 0.25, 0}));
}

TEST_F(Drawing, StrokesStraddleOutlinesAndCornersAreRound) {
    // The left edge is at x = 40 and a stroke of 4 reaches 2 to each side, from 38 to 42. The
    // corner's arc is centred on 70, 70, so 44, 44 is 36.8 away, beyond 30 + 2, and stays black.
    display.newRoundedRect(100, 100, 120, 120, 30, green)->setStroke(4, red);
    display.newCircle(250, 100, 20, blue);
    // At x = 60 the middle of the line is y = 350. The point at 351 is 0.7 from it, within the
    // half width of 2, and the one at 355 is 3.5 away.
    display.newLine({10, 300}, {110, 400})->setStroke(4, red);

    EXPECT_THAT(at(37, 100), Shows(black));
    EXPECT_THAT(at(38.7, 100), Shows(red));
    EXPECT_THAT(at(41.3, 100), Shows(red));
    for (double x = 43; x < 60; x += 0.5) EXPECT_THAT(at(x, 100), Shows(green)) << x;
    EXPECT_THAT(at(44, 44), Shows(black));
    EXPECT_THAT(at(268, 100), Shows(blue));
    EXPECT_THAT(at(266, 116), Shows(black));
    EXPECT_THAT(at(60, 351), Shows(red));
    EXPECT_THAT(at(60, 355), Shows(black));
}

TEST_F(Drawing, AbuttingBoxesLeaveNoSeamAndTurnedOnesHaveSmoothEdges) {
    // Neighbours meet at fractional places inside pixels. Blending two half covered edges one
    // after the other would give 0.25 + 0.75 * 0.25 = 0.44, too far from 0.5 for Shows.
    for (int i = 0; i < 6; ++i) display.newRect(10.25 + i * 3.3, 10, 3.3, 10, white.withAlpha(0.5));
    for (double x = 9.25; x < 28; x += 0.5) EXPECT_THAT(at(x, 10), Shows(midGrey)) << x;

    // At three degrees the top edge shifts by about one unit over the 20 scanned, so many samples
    // are partly covered. A hard edge would yield only 0 or 1 and count no shades.
    display.newRect(100, 100, 60, 60)->rotation = 3;
    int shades = 0;
    for (double x = 90; x < 110; x += 0.5) shades += std::abs(at(x, 70).r - 0.5) < 0.4;
    EXPECT_GT(shades, 8);
}

TEST_F(Drawing, AMaskTurnsWithItsObjectAndContinuesItsEdge) {
    const auto rect = display.newRect(160, 200, 200, 200, red);
    // The picture spans only x 140 to 180. The point 70, 110 lies beyond it and still shows red,
    // because the picture's edge continues outwards.
    Mask& mask = rect->setMask("left_half.png");
    EXPECT_THAT(at(70, 110), Shows(red));
    EXPECT_THAT(at(165, 200), Shows(black));

    // The quarter turn puts the white half on top, and y = 50 lowers the border from 200 to 250.
    mask.rotation = 90;
    mask.y = 50;
    EXPECT_THAT(at(250, 245), Shows(red));
    EXPECT_THAT(at(70, 255), Shows(black));

    // Half a turn about 160, 200 takes the border from y = 250 to 150 and leaves the shown side
    // below it.
    rect->rotation = 180;
    EXPECT_THAT(at(160, 145), Shows(black));
    EXPECT_THAT(at(160, 155), Shows(red));
}

TEST_F(Drawing, AShrunkMaskKeepsItsThinBorder) {
    // A remainder is 0 only in the outermost rows and columns, so just a frame one pixel wide is
    // white. At scale 0.01 the picture measures 2.56 units, and the red far outside depends on
    // that frame surviving the reduction.
    addPicture("hole.png", 256, 256, [](int x, int y) { return x % 255 && y % 255 ? black : white; });
    Mask& mask = display.newScreenRect(red)->setMask("hole.png");
    for (const double scale : {0.01, 0.0}) {
        mask.setScale(scale);
        EXPECT_THAT(at(5, 284), Shows(red));
        EXPECT_THAT(at(315, 560), Shows(red));
    }
}

TEST_F(Drawing, MasksNestToAnyDepth) {
    Ref<Object> inner = display.newScreenRect(red);
    // Five half planes, 40 units from one point, leave a pentagon.
    for (int side = 0; side < 5; ++side) {
        const auto group = display.newGroup();
        group->insert(inner);
        Mask& mask = group->setMask("left_half.png");
        const Point edge = Transform::placing({160, 200}, side * 72, 1, 1)(Point{40, 0});
        // The assignment replaces the whole mask, so the picture has to be carried over. The
        // groups stay unmoved, which lets the mask use the same coordinates as the rectangle.
        mask = {.picture = mask.picture, .x = edge.x, .y = edge.y, .rotation = side * 72.0};
        inner = group;
    }
    for (int side = 0; side < 5; ++side) {
        // One mask alone decides each point: 43 units out along one direction is only 43 * cos 72
        // = 13 along the next, well inside the neighbour's 40.
        const Transform toSide = Transform::placing({160, 200}, side * 72, 1, 1);
        EXPECT_THAT(platform.pixelAt(engine, toSide(Point{37, 0})), Shows(red)) << side;
        EXPECT_THAT(platform.pixelAt(engine, toSide(Point{43, 0})), Shows(black)) << side;
    }
}

TEST_F(Drawing, GatheringLikeShapesKeepsTheirOrder) {
    display.newRect(50, 50, 40, 40, red);
    display.newCircle(50, 50, 15, green);
    display.newRect(50, 50, 10, 10, blue);
    // Fully clear, this box must change nothing. Drawing the solid boxes together ahead of the
    // circle would turn the centre green instead of blue.
    display.newRect(50, 50, 300, 300, white.withAlpha(0));
    EXPECT_THAT(at(50, 50), Shows(blue));
    EXPECT_THAT(at(60, 50), Shows(green));
    EXPECT_THAT(at(68, 50), Shows(red));
}

TEST_F(Drawing, TheOverlayLiesInFrontAndTurnsWithTheStage) {
    // Green enters the overlay before red exists and still ends up in front. Half a turn of the
    // stage takes 20, 20 to 300, 548.
    display.overlay()->insert(display.newRect(20, 20, 10, 10, green));
    display.newRect(20, 20, 30, 30, red);
    display.stage()->rotation = 180;
    EXPECT_THAT(at(300, 548), Shows(green));
    EXPECT_THAT(at(310, 548), Shows(red));
    EXPECT_THAT(at(20, 20), Shows(black));
}

TEST_F(Drawing, ASnapshotBlursAndFadesAsOnePicture) {
    const auto snapshot = display.newGroup<Snapshot>();
    snapshot->insert(display.newRect(100, 100, 60, 60, red));
    snapshot->insert(display.newRect(100, 100, 60, 60, {0, 1, 0}));
    // Fading each box by itself would let 0.25 of red through the green. Flattened first, the
    // group leaves only green at 0.5.
    snapshot->alpha = 0.5;
    EXPECT_THAT(at(100, 100), Shows(Color{0, 0.5, 0}));
    EXPECT_THAT(at(131, 100), Shows(black));

    // The boxes end at x = 130 and y = 130. Blurring carries colour across, so the point just
    // outside gains some and the one just inside loses part of its 0.5.
    snapshot->blurSize = {10, 10};
    EXPECT_GT(at(131, 100).g, 0.08);
    EXPECT_LT(at(100, 129).g, 0.42);
}

TEST_F(Drawing, NumbersThatAreNoneDrawNothing) {
    display.newRect(NAN, 50, 40, 40, red);
    display.newRoundedRect(50, 50, INFINITY, NAN, 4, red);
    display.newText("x", 50, 50, {.size = NAN});
    display.newText("x", 50, 50)->setScale(0);
    EXPECT_THAT(at(50, 50), Shows(black));
}

TEST_F(Drawing, AnUnchangedSceneIsNotDrawnAgain) {
    const GameClock clock;
    GlGraphics graphics(engine.files, engine.device.info(), clock, nullptr);
    const auto label = display.newText("7", 50, 50);
    const auto hidden = display.newRect(50, 50, 10, 10);
    hidden->isVisible = false;
    EXPECT_TRUE(graphics.drawIfChanged(display));

    // Moving a hidden box alters no pixel, so the next call has to decline, while the changed
    // label makes the one after draw.
    hidden->x += 5;
    EXPECT_FALSE(graphics.drawIfChanged(display));
    label->text = "8";
    EXPECT_TRUE(graphics.drawIfChanged(display));
}

class LetterboxedDrawing : public Rig {
protected:
    LetterboxedDrawing() : Rig("kindle-fire") {}
};

TEST_F(LetterboxedDrawing, TheBarsCanBeDrawnOn) {
    // This box spans y from -20 to 0, wholly above the content's origin, and is still drawn.
    display.newRect(160, -10, 320, 20, green);
    display.newScreenRect(red);
    EXPECT_THAT(at(160, -2), Shows(green));
    EXPECT_THAT(at(319, 511), Shows(red));
    EXPECT_THAT(at(160, 514), Shows(black));
}

} // namespace
} // namespace glyph::desktop
