/*
 * Covers the finding of objects in a hidden room: the labels in the panel, the record of finds,
 * the end of the room and the drifting overlay. A tap on one of the fixture's objects destroys it
 * and reports it through FoundObject. The last find stops the clocks at once but reports the
 * outcome later, and several tests act within that gap.
 */
#include "account/turn.hpp"
#include "dormant/hidden/effects.hpp"
#include "dormant/hidden/room_test.hpp"

namespace glyph {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Finding : public test::RoomTest {
protected:
    // Objects already tapped are gone and test false, but their entries stay in the map.
    void findAll() {
        for (const auto& [name, object] : objects)
            if (object) tap(object);
    }
};

TEST_F(Finding, ThePanelListsFiveObjectsWithinTheScreen) {
    gallery("hidden-room");
    ASSERT_EQ(room().current_items.size(), 5u);
    for (const ItemLabel& label : room().current_items)
        EXPECT_LE(label.text->contentBounds().xMax, gameWidth(app())) << label.name;

    // Of these, 0 is already found and 1 is to be listed; true is not listed yet still counts as
    // open. So finding "Listed" is not the last find and gives false, while "Unlisted" completes
    // the room and gives true.
    progress().items_to_find = {{"Found", 0}, {"Listed", 1}, {"Unlisted", true}};
    GameUtils::GetObjectStatusPanel(app());
    EXPECT_THAT(room().current_items, ElementsAre(testing::Field(&ItemLabel::name, "Listed")));
    EXPECT_FALSE(GameUtils::FoundObject(app(), "Listed"));
    EXPECT_TRUE(GameUtils::FoundObject(app(), "Unlisted"));
}

TEST_F(Finding, AFindIsSavedAndTimedWhenItHasALabel) {
    progress().time = 12.34;
    tap(objects["Coin"]);
    // The room has seven objects but five labels, and Trophy has none. Its find sounds and is
    // stored as 0 like Coin's, but no time is kept for it. Coin's 12.34 is kept as 12.3.
    tap(objects["Trophy"]);
    EXPECT_THAT(sounds(), ElementsAre("sounds/success.mp3", "sounds/success.mp3"));
    EXPECT_TRUE(sees("Coin"));
    wait(600ms);
    EXPECT_FALSE(sees("Coin"));
    EXPECT_EQ(room().current_items.size(), 4u);

    // No name and an unknown name are both ignored: no sound now, and still seven entries
    // afterwards.
    GameUtils::FoundObject(app(), std::nullopt);
    EXPECT_THAT(sounds(), IsEmpty());
    GameUtils::FoundObject(app(), "Nothing of the kind");
    start();
    EXPECT_EQ(progress().object_find_times, (Json{{"Coin", 12.3}}));
    EXPECT_EQ(progress().items_to_find.size(), 7u);
    EXPECT_EQ(progress().items_to_find["Trophy"], 0);
}

TEST_F(Finding, TheLastFindEndsTheRoomOnce) {
    // An extra timer in the room's own set, to show that the last find stops those too.
    const Timer roomTimer = room().timers["hint"] = app().timers.every(1s, [] {});
    // A copy, because the registry drops the game when the room ends. Through it the test can
    // still ask whether the parts were destroyed.
    const HiddenRoom parts = room();
    findAll();
    EXPECT_EQ(sounds().back(), "sounds/tada.mp3");
    EXPECT_FALSE(roomTimer || registry().game_clock);
    EXPECT_FALSE(GameUtils::FoundObject(app(), "Coin"));
    EXPECT_FALSE(use("freeze"));
    EXPECT_THAT(outcomes, IsEmpty());

    wait(250ms);
    EXPECT_FALSE(registry().current_game);
    EXPECT_FALSE(parts.room || parts.controls || parts.game_timer || parts.object_status_panel);

    // Finds and cleanups that come after the end change nothing, and the outcome is reported once.
    EXPECT_FALSE(GameUtils::FoundObject(app(), "Coin"));
    GameUtils::CleanupRoom(app());
    wait(1s);
    EXPECT_THAT(outcomes, ElementsAre(TurnOutcome::solved));
}

TEST_F(Finding, ARoomEnteredWhileTheLastOneEndsIsLeftAlone) {
    findAll();
    // Entered while the old room's end is still pending. That end must neither take down the new
    // room nor report an outcome.
    enterRoom();
    EXPECT_THAT(outcomes, IsEmpty());
    ASSERT_TRUE(hidden::currentRoom(app()));
    EXPECT_TRUE(room().room);
}

TEST_F(Finding, TheOverlayDriftsInCyclesUntilItIsDestroyed) {
    const std::size_t objectCount = app().display.liveCount(), animations = app().animations.liveCount();
    // A picture that does not exist gives no overlay and leaves no object behind.
    EXPECT_FALSE(GameUtils::CreateOverlayEffect(app(), "fog.png"));
    EXPECT_EQ(app().display.liveCount(), objectCount);

    const auto overlay = GameUtils::CreateOverlayEffect(app(), "images/room/starburst.png", 2s);
    overlay->alpha = 0.4;
    wait(1s);
    gallery("hidden-overlay");
    wait(2s);
    const double width = gameWidth(app()), height = gameHeight(app());
    for (int i = 0; i < 4; ++i) {
        // Three seconds are one and a half cycles of 2 seconds, so the four copies stand half a
        // screen off: the first at minus half the width and height, the last at plus half.
        // Together they cover the screen.
        const Bounds copy = overlay->child(i)->contentBounds();
        EXPECT_NEAR(copy.xMin, (i % 2 - 0.5) * width, 6) << i;
        EXPECT_NEAR(copy.yMin, (i / 2 - 0.5) * height, 6) << i;
        EXPECT_NEAR(copy.height(), height, 0.01) << i;
    }
    overlay->removeSelf();
    // Longer than what remains of the cycle, so a next one would show up among the live
    // animations.
    wait(2s);
    EXPECT_LE(app().animations.liveCount(), animations);

    // Puts a real picture into the documents folder under the name that failed before; now it is
    // found.
    session().platform().screenshot(app().engine, *app().engine.files.pathFor(Folder::documents, "fog.png"));
    EXPECT_TRUE(GameUtils::CreateOverlayEffect(app(), "fog.png"));
}

} // namespace
} // namespace glyph
