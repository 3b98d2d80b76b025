/*
 * Checks how display objects live, are placed, are hit by touches and play their frames. The Scene
 * fixture notes in heard which listeners are reached, and a listener's return value decides
 * whether a touch goes on to what lies behind. Objects made later lie in front, so the order of
 * creation is part of a test.
 */
#include "bare_display.hpp"

namespace glyph {
namespace {

using testing::ElementsAre;

class Scene : public BareDisplay {
protected:
    /// Notes the object's touches and taps, and says whether it handles them.
    template <class T>
    Ref<T> listen(Ref<T> object, const std::string& name, bool handles) {
        object->onTouch([this, name, handles](const TouchEvent&) { return heard.push_back(name), handles; });
        object->onTap(
            [this, name, handles](const TapEvent&) { return heard.push_back(name + " tap"), handles; });
        return object;
    }
    // Covers 0 to 100 both ways, so squares made one after another lie exactly over each other.
    Ref<Rect> square() { return display.newRect(50, 50, 100, 100); }
    void tap(Point at) {
        input.touch(Phase::began, at);
        input.touch(Phase::ended, at);
    }

    std::vector<std::string> heard;
};

TEST_F(Scene, AHandleToADestroyedObjectTestsFalseAndThrowsWhenUsed) {
    auto group = display.newGroup();
    auto child = group->insert(square());
    // Removing a group destroys its children too: child is dead at once, even before
    // releaseDestroyed() has run.
    group->removeSelf();
    EXPECT_FALSE(child);
    EXPECT_EQ(display.liveCount(), 0u);
    display.releaseDestroyed();
    EXPECT_THROW(child->x = 1, Error);
    EXPECT_THROW(display.stage()->insert(child), Error);
    EXPECT_FALSE(child.as<Shape>());
}

TEST_F(Scene, AGroupCannotHoldItself) {
    auto outer = display.newGroup();
    auto inner = outer->insert(display.newGroup());
    // Allowing this would make a ring of parents. The refusal must also leave the old parent in
    // place.
    EXPECT_THROW(inner->insert(outer), Error);
    EXPECT_EQ(inner->parent(), outer);
}

TEST_F(Scene, AGroupIsPlacedByItsOriginUntilItsChildrenAreAnchored) {
    auto group = display.newGroup();
    auto box = group->insert(display.newRect(30, 20, 20, 10));
    group->insert(display.newGroup());
    group->place(100, 100);
    group->setScale(2);
    // The box spans 20 to 40 by 15 to 25 in the group, so scale 2 and the origin at 100 give 140
    // to 180 by 130 to 150.
    EXPECT_EQ(box->contentBounds(), (Bounds{140, 130, 180, 150}));
    group->setAnchor(Anchor::BottomRight);
    // The children's corner (40, 25) now lies on (100, 100), and the doubled size of 40 by 20
    // reaches back to (60, 80). The empty group takes no part in the bounds.
    EXPECT_EQ(box->contentBounds(), (Bounds{60, 80, 100, 100}));
    EXPECT_EQ(group->boundsInParent(), box->contentBounds());
}

TEST_F(Scene, ATouchGoesFrontToBackAndUpThroughGroupsUntilHandled) {
    listen(square(), "beneath", true);
    listen(square(), "clear", true)->fill = {0, 0, 0, 0};
    auto group = listen(display.newGroup(), "group", false);
    group->insert(listen(square(), "back", false));
    group->insert(listen(square(), "front", false));
    listen(square(), "faded", true)->alpha = 0;
    listen(square(), "hidden", true)->isVisible = false;
    listen(display.newCircle(0, 0, 60), "round", true);
    input.touch(Phase::began, {50, 50});
    // The circle is tried by its true shape: (50, 50) is about 70.7 from its centre, beyond the
    // radius of 60. Zero alpha and invisibility take an object out, but a transparent fill does
    // not, so "clear" handles the touch and "beneath" hears nothing.
    EXPECT_THAT(heard, ElementsAre("front", "back", "group", "clear"));
}

TEST_F(Scene, FocusTakesTheRestOfOneTouchAndADragIsNoTap) {
    auto first = listen(square(), "first", true);
    listen(display.newRect(250, 50, 100, 100), "second", true);
    input.touch(Phase::began, {50, 50});
    display.setFocus(first);
    // Focus brings this to "first" although it lies on "second". The release is back at the
    // starting point and still makes no tap, and the next touch is free of the focus.
    input.touch(Phase::moved, {250, 50});
    input.touch(Phase::ended, {50, 50});
    tap({250, 50});
    EXPECT_THAT(heard, ElementsAre("first", "first", "first", "second", "second", "second tap"));
}

TEST_F(Scene, AListenerMayDestroyItsObjectAndItsTapMissesWhatItOpened) {
    listen(square(), "beneath", true);
    auto button = square();
    button->onTouch([this, button](const TouchEvent& event) {
        if (event.phase != Phase::ended) return true;
        // The listener goes on running after its object is gone, which must not cause a fault. The
        // square opened here lies under the finger but gets no tap.
        button->removeSelf();
        listen(square(), "opened", true);
        return true;
    });
    button->onTouch([this](const TouchEvent&) { return heard.emplace_back("second listener"), true; });
    tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("second listener", "beneath tap"));
    EXPECT_THAT(faults, ElementsAre());
}

TEST_F(Scene, ATapDoesNotFallThroughAButtonThatItsPressDestroyed) {
    listen(square(), "beneath", true);
    auto button = square();
    // Without this the tap would reach "beneath" once the button is gone, as in the test above.
    button->swallowTaps();
    button->onTouch([button](const TouchEvent& event) {
        if (event.phase == Phase::ended) button->removeSelf();
        return true;
    });
    tap({50, 50});
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Scene, TouchesTurnWithTheStage) {
    Point at;
    square()->onTouch([&at](const TouchEvent& event) { return at = {event.x, event.y}, true; });
    display.stage()->rotation = -180;
    // Half a turn about the centre (160, 240) maps (310, 460) to (10, 20), which is inside the
    // square.
    input.touch(Phase::began, {310, 460});
    EXPECT_NEAR(at.x, 10, 1e-9);
    EXPECT_NEAR(at.y, 20, 1e-9);
}

TEST_F(Scene, ASpritePlaysItsPassesAndStopsWithItsObject) {
    auto twice = display.newSprite({"sheet", 10, 10, 4, 400ms, 2});
    auto endless = display.newSprite({"sheet", 10, 10, 4, 400ms, 0});
    twice->onEnded = [twice] { twice->removeSelf(); };
    twice->play();
    endless->play();
    step(750ms);
    // A frame lasts 100 ms, so 750 ms is 350 ms into the second pass: the fourth frame, the lower
    // right quarter of the 20 by 20 sheet.
    EXPECT_EQ(twice->region, (Bounds{0.5, 0.5, 1, 1}));
    step(50ms);
    EXPECT_FALSE(twice);
    // Zero passes means endless, so this sprite's timer would stay if removal did not stop it.
    endless->removeSelf();
    EXPECT_EQ(timers.liveCount(), 0u);
}

TEST_F(Scene, AMissingPictureIsReportedUnlessTheCallerHasAFallback) {
    display.onMissingPicture = [this](const std::string& file) { heard.push_back(file); };
    EXPECT_FALSE(display.tryImage("optional.png"));
    // The object is made even without its picture, and the file is reported.
    EXPECT_FALSE(display.newImage("needed.png")->picture);
    EXPECT_THAT(heard, ElementsAre("needed.png"));
}

TEST(ContentArea, FollowsTheDevice) {
    const std::tuple<const char*, int, int, double> cases[] = {
        {"iPad", 1536, 2048, 480}, {"iPhone", 640, 960, 480},       {"iPod touch", 640, 1136, 568},
        {"Phone", 720, 1280, 570}, {"Kindle Fire", 600, 1024, 512},
    };
    for (const auto& [model, width, height, expected] : cases)
        EXPECT_EQ(contentAreaFor({.model = model, .pixelWidth = width, .pixelHeight = height}).height,
                  expected)
            << model;
    EXPECT_EQ(contentAreaFor({.model = "iPad"}).screenOrigin({768, 1024}), Point{});
    // At two pixels per unit, 1000 pixels are 500 units, 20 more than the area's 480, and half of
    // them lie above it.
    EXPECT_EQ(ContentArea{}.screenOrigin({640, 1000}), (Point{0, -10}));
}

} // namespace
} // namespace glyph
