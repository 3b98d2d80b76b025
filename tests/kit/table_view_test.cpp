/*
 * Drives scrolling lists with simulated touches and checks where they come to rest. Each gesture
 * moves the list, which then coasts or springs back over time and records its place in the
 * registry's last_table_position. LockTableScroll turns that record into the starting place of the
 * next list. Expected positions follow from the geometry set up in listOf.
 */
#include "kit/table_view.hpp"
#include "kit_test.hpp"

namespace glyph {
namespace {

class Lists : public test::KitTest {
protected:
    // Builds a list with one row of the given size. On a 480 high screen the bottom margin of 120
    // leaves 360 to view, so a row of 1000 can scroll to 360 - 1000 = -640 at most.
    Ref<TableView> listOf(double width, double height, bool horizontal = false) {
        auto content = app().display.newRect(width / 2, height / 2, width, height);
        const TableListOptions options{.top = 0,
                                       .bottom = 120,
                                       .padding = 0,
                                       .horizontal_scroll = horizontal,
                                       .onRelease = [this](const TouchEvent&) { ++releases; }};
        return add(tableList(app(), {{content}}, options))->child(0).as<TableView>();
    }

    int releases = 0;
};

// A touch that the system takes away ends as a lifted finger does.
TEST_F(Lists, AShortMoveIsATapAndALongerOneScrolls) {
    for (const Phase end : {Phase::ended, Phase::cancelled}) {
        open("blank");
        releases = 0;
        auto list = listOf(320, 1000);
        // The first finger travels 9 and counts as a tap, the second travels 10 and counts as a
        // scroll. Both shift the list, which is why it ends at -19.
        for (const double to : {191, 190}) {
            touch(Phase::began, {100, 200});
            touch(Phase::moved, {100, to});
            touch(end, {100, to});
        }
        EXPECT_EQ(releases, 1);
        EXPECT_EQ(list->y, -19);
    }
}

class LetterboxedLists : public Lists {
protected:
    // Replaces the base SetUp instead of extending it, because the device has to be chosen before
    // the game starts.
    void SetUp() override {
        launch.platform.device = "android-tall";
        startOnBlank();
    }
};

TEST_F(LetterboxedLists, RowsStartAtTheScreensLeftEdge) {
    const double edge = app().display.screenOrigin().x;
    ASSERT_LT(edge, 0);
    auto list = listOf(320, 1000);
    EXPECT_DOUBLE_EQ(list->child(0)->contentBounds().xMin, edge);
    swipe({{100, 200}, {100, 195}});
    EXPECT_EQ(releases, 1);
}

TEST_F(Lists, CoastsOnAndSpringsBackFromBothEnds) {
    auto list = listOf(320, 1000);
    // Pulls the list down past its start, from where it must spring back to 0.
    drag({100, 100}, {100, 200});
    wait(600ms);
    EXPECT_EQ(list->y, 0);
    EXPECT_EQ(registry().last_table_position, 0);

    drag({100, 300}, {100, 200});
    wait(2s);
    EXPECT_LT(list->y, -150);
    EXPECT_EQ(registry().last_table_position, list->y);

    // A long, quick pull overshoots the far end, and the list settles at its limit of -640.
    drag({100, 450}, {100, 20}, 100ms);
    wait(2s);
    EXPECT_EQ(list->y, -640);
    EXPECT_EQ(registry().last_table_position, -640);
}

TEST_F(Lists, OneThatFitsReturnsToItsStartOnEitherAxis) {
    for (const bool horizontal : {false, true}) {
        open("blank");
        auto list = listOf(150, 150, horizontal);
        touch(Phase::began, {100, 100});
        touch(Phase::moved, {90, 90});
        touch(Phase::moved, {50, 50});
        // The finger has travelled 50 in all but the list just 25: content that fits follows at
        // half the distance.
        EXPECT_EQ(horizontal ? list->x : list->y, -25);
        touch(Phase::ended, {50, 50});
        wait(600ms);
        EXPECT_EQ((Point{list->x, list->y}), Point{});
    }
}

TEST_F(Lists, ALockRestoresThePositionOnceEvenFromMidFlight) {
    GameUtils::LockTableScroll(app());
    // No list has been scrolled so far, so there is no position to restore.
    EXPECT_FALSE(registry().scrollTo);
    listOf(320, 1000);
    drag({100, 300}, {100, 200});
    open("blank");
    const double position = registry().last_table_position.value();
    // The drag covers 100, so a value beyond -100 shows that the list was still coasting when the
    // screen changed.
    EXPECT_LT(position, -100);
    GameUtils::LockTableScroll(app());
    EXPECT_EQ(listOf(320, 1000)->y, position);
    // The lock is used up by the list before, so this one starts at the top.
    EXPECT_EQ(listOf(320, 1000)->y, 0);
}

TEST_F(Lists, HeadersFollowTheOrderAndPushEachOtherOut) {
    // Long leads because the order names it, and Absent gets no header as no row carries it. The
    // categories left out of the order come after.
    ListOptions options{.top = 0, .cat = true, .order = {"Absent", "Long"}, .backgroundColor = cl_buttonbg};
    for (int i = 0; i < 15; ++i)
        options.data.push_back({"Word " + std::to_string(i), std::array{"Short", "Middle", "Long"}[i % 3]});
    auto list = add(tableView::newList(app(), options));
    ASSERT_EQ(list->headers.size(), 3u);
    EXPECT_EQ(findText("Long")->parent(), list->headers[0].group);
    EXPECT_EQ(findText("Short")->parent(), list->headers[1].group);

    // Goes 48 past the second header's own place. That header then sticks to the top edge, and the
    // first is pushed fully above it.
    list->scrollTo(-list->headers[1].yInit - 48);
    wait(500ms);
    EXPECT_NEAR(list->headers[1].group->contentBounds().yMin, 0, 0.01);
    EXPECT_NEAR(list->headers[0].group->contentBounds().yMax, 0, 0.01);
    gallery("kit-list-headers");

    list->scrollTo();
    // Cleans up while the list is still gliding back, to show that an unfinished scroll does no
    // harm.
    list->cleanUp();
    wait(500ms);
    EXPECT_THAT(texts(), testing::IsEmpty());
}

} // namespace
} // namespace glyph
