/*
 * Buys the powerups through the fixture's buttons and steps time forward to check their price,
 * their effects and their end. use() tells whether a purchase went through. The sparkles and the
 * radar's discs are found as direct children of the stage, not in the room's group, so they can
 * outlive the room; the last test therefore compares the number of children on the stage before
 * and after.
 */
#include "dormant/hidden/room_test.hpp"
#include "frame/colors.hpp"

namespace glyph {
namespace {

class Powerups : public test::RoomTest {
protected:
    /// The sparkles and the radar's discs.
    std::vector<Ref<Circle>> discs() {
        std::vector<Ref<Circle>> found;
        for (const Ref<Object>& object : app().display.stage()->children())
            if (const auto disc = object.as<Circle>()) found.push_back(disc);
        return found;
    }

    // Leaving one object keeps the room from ending and makes it certain which one the wand or
    // radar will point to.
    void findAllBut(const std::string& kept) {
        for (const auto& [name, object] : objects)
            if (name != kept) tap(object);
    }
};

TEST_F(Powerups, AreBoughtDownToTheLastCoinAndNoFurther) {
    // At one coin each, two radars use up the money. The wand is then refused with a picture that
    // goes away by itself.
    progress().coins = 2;
    EXPECT_TRUE(use("radar"));
    wait(400ms);
    EXPECT_TRUE(use("radar"));
    EXPECT_THAT(sounds(), testing::IsSupersetOf({"sounds/coin_insert.mp3", "sounds/radar.mp3"}));
    wait(5s);
    EXPECT_EQ(room().coin_text->text, "0");
    EXPECT_DOUBLE_EQ(room().coin_text->xScale, 1);

    EXPECT_FALSE(use("wand"));
    EXPECT_TRUE(findImage("images/need_coins.png"));
    gallery("hidden-need-coins");
    wait(1100ms);
    EXPECT_FALSE(findImage("images/need_coins.png"));
    // Matches the two purchases: the refused wand did not hide the controls.
    EXPECT_EQ(timesControlsHid, 2);
    EXPECT_EQ(progress().coins, 0);
    start();
    EXPECT_EQ(progress().powerups_purchased, (Json{{"radar", 2}}));
}

TEST_F(Powerups, OneThatCanDoNothingIsRefusedAndFree) {
    ASSERT_TRUE(use("smokebomb") && use("freeze"));
    // Removed directly and not tapped, so nothing is reported as found and the room goes on. Now
    // the radar and wand have no target, the bomb and freeze have already been used, and
    // "teleport" is not a powerup.
    for (const auto& [name, object] : objects) object->removeSelf();
    for (const char* kind : {"smokebomb", "freeze", "radar", "wand", "teleport"})
        EXPECT_FALSE(GameUtils::DoPowerup(app(), buttons["radar"], kind)) << kind;
    EXPECT_FALSE(buttons["radar"]->disabled);
    // Ten coins less the two purchases at the start; the five refusals cost nothing.
    EXPECT_EQ(progress().coins, 8);
    EXPECT_EQ(progress().powerups_purchased, (Json{{"freeze", 1}, {"smokebomb", 1}}));
}

TEST_F(Powerups, TheFreezeHoldsTheClockForTenSeconds) {
    const auto button = buttons["freeze"];
    const double reading = *progress().time;
    use("freeze");
    // Just short of ten seconds. The reading must be exactly the same, because the fixture's clock
    // skips its ticks while frozen instead of catching up later.
    wait(9900ms);
    gallery("hidden-freeze");
    EXPECT_EQ(progress().time, reading);
    EXPECT_TRUE(button->disabled && button->spinner->isVisible);
    EXPECT_EQ(room().game_timer->timer_text->fill, Paint(Color::from255(217, 162, 71)));

    // Now 10.3 seconds have passed: the clock runs, the button works again and the spinner is back
    // at its starting angle.
    wait(400ms);
    EXPECT_GT(progress().time, reading);
    EXPECT_FALSE(button->disabled || button->spinner->isVisible);
    EXPECT_EQ(button->spinner->rotation, 0);
    EXPECT_EQ(room().game_timer->timer_text->fill, Paint(cl_white));
}

TEST_F(Powerups, TheSmokeBombPlaysOnceAndItsMomentIsSaved) {
    const std::string sheet = "images/sprite_sheets/bomb_flame.png";
    progress().time = 7.26;
    use("smokebomb");
    wait(350ms);
    gallery("hidden-smoke-bomb");
    // After 350 ms the sprite must have moved past its first frame; a second later it is gone.
    EXPECT_GT(findImage(sheet).as<Sprite>()->frame(), 0);
    wait(1s);
    EXPECT_FALSE(findImage(sheet));
    // Unlike the freeze button, this one stays disabled after the effect has ended. The moment
    // 7.26 is saved as 7.3.
    EXPECT_TRUE(buttons["smokebomb"]->disabled);
    start();
    EXPECT_EQ(progress().smokebomb_sent, 7.3);
}

TEST_F(Powerups, TheWandGlowsNearAnObjectAndThenGoesHome) {
    findAllBut("Heart");
    use("wand");
    wait(250ms);
    const auto wand = findImage("images/room/magic_wand.png");
    EXPECT_EQ((Point{wand->x, wand->y}), (Point{60, centerY(app())}));
    EXPECT_FALSE(room().wand_icon->isVisible);
    const auto bringWithin = [&](double distance) {
        const Point from = wand->contentBounds().center();
        const Object& heart = *objects["Heart"];
        // The wand is gripped at its centre, but the distance is between the positions of the two
        // objects, so the drag is the difference of positions. With 50 the wand ends 50 units to
        // the left of the heart at the same height.
        drag(from, {from.x + heart.x - distance - wand->x, from.y + heart.y - wand->y}, 500ms);
    };

    // Three distances, three stages: nothing at 120, a faint glow without sparkles at 50, and
    // sparkles at 5.
    bringWithin(120);
    EXPECT_FALSE(findImage("images/room/starburst.png"));
    bringWithin(50);
    const auto glow = findImage("images/room/starburst.png");
    EXPECT_NEAR(glow->alpha, 0.35, 0.001);
    EXPECT_TRUE(discs().empty());
    bringWithin(5);
    EXPECT_FALSE(discs().empty());
    gallery("hidden-wand");

    // Brackets the wand's way home, which must end in the last 400 ms. Until then the icon on the
    // button stays hidden, so the wand is not seen twice.
    wait(6500ms);
    EXPECT_TRUE(wand && !room().wand_icon->isVisible);
    wait(400ms);
    EXPECT_FALSE(wand || glow);
    EXPECT_TRUE(room().wand_icon->isVisible && discs().empty());
}

TEST_F(Powerups, TheRadarClosesInOnAnObjectThatIsStillHidden) {
    // Tiles is 90 wide, and 56.25 is 1.25 times half of that. The same sum would give 15 for Coin
    // with its 24, yet 30 is expected, so the discs do not shrink in step with the object.
    for (const auto& [name, radius] : {std::pair("Coin", 30.0), std::pair("Tiles", 56.25)}) {
        enterRoom();
        findAllBut(name);
        use("radar");
        wait(1100ms);
        gallery("hidden-radar");
        const Point middle = objects[name]->contentBounds().center();
        ASSERT_EQ(discs().size(), 3u);
        for (const Ref<Circle>& disc : discs()) {
            EXPECT_NEAR(std::hypot(disc->x - middle.x, disc->y - middle.y), 0, 0.001);
            EXPECT_NEAR(disc->radius, radius, 0.001);
        }
        wait(3500ms);
        EXPECT_TRUE(discs().empty());
    }
}

TEST_F(Powerups, OutliveTheirRoomWithoutAFaultAndLeaveNothingBehind) {
    const std::size_t onStage = app().display.stage()->numChildren();
    // The two ways out of a room, by its cleanup and by a change of page, are tried while three
    // powerups are still running.
    for (const Task& leave :
         {Task([this] { GameUtils::CleanupRoom(app()); }), Task([this] { open("mainpage"); })}) {
        enterRoom();
        // Three purchases a round take six of the ten coins, since entering a room again does not
        // refill them.
        for (const char* kind : {"freeze", "radar", "wand"}) ASSERT_TRUE(use(kind));
        wait(250ms);
        leave();
        const Point grip = findImage("images/room/magic_wand.png")->contentBounds().center();
        // The wand is still there after the room. A drag of 9 seconds lasts longer than the wand
        // does, so it disappears while held and has to give up the touch focus.
        drag(grip, {200, 200}, 9s);
        wait(2s);
        EXPECT_EQ(app().display.stage()->numChildren(), onStage);
        EXPECT_FALSE(app().display.focus());
    }
}

} // namespace
} // namespace glyph
