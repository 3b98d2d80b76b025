/*
 * Spins the wheel by drags and checks the value scored, the sounds, the cost in busts and coins,
 * and what remains when the screen goes away. A spin's result is stored in progress().spin_result
 * at release, and the strip then takes some seconds to stop on it, so state is read right after a
 * drag and again after a wait. flick() aims at a chosen value, while drag() takes whatever comes.
 */
#include "account/turn.hpp"
#include "dormant/wheel/physics.hpp"
#include "frame/pages.hpp"
#include "wheel_test.hpp"

namespace glyph::test {
namespace {

/// The wedge of the strip's own picture that lies at that point of the screen.
int wedgeOfPictureAt(const wheel::WheelStrip& strip, double x) {
    for (const Ref<Object>& copy : strip.children()) {
        const Bounds bounds = copy->contentBounds();
        // Half-open bounds give an edge shared by two copies to the right-hand one, and keep the
        // result below wedgeCount.
        if (bounds.xMin <= x && x < bounds.xMax)
            return static_cast<int>((x - bounds.xMin) * wheel::wedgeCount / bounds.width());
    }
    throw Error("no copy of the strip lies under the pointer");
}

TEST_F(WheelTest, TheWedgeUnderThePointerScoresSpinningEitherWay) {
    play("CAT");
    app().debug.debug_spins = true; // the wheel stays after a spin
    press("buttons/spin_up");
    // Moving the strip to the right brings lower wedge numbers under the pointer: 19.2 units lead
    // from 8 to 7.
    EXPECT_EQ(strip()->get_tile(0), 8);
    EXPECT_EQ(strip()->get_tile(19.2), 7);
    EXPECT_EQ(strip()->get_tile(-250), 1) << "10 units short of a full turn";

    for (const double reach : {0, 15, 47, 90, 131, -15, -47, -90, -131}) {
        // The nine spins may meet several losing wedges, so the busts are refilled before each
        // one. Clearing the stored result makes sure that the value read after the drag comes from
        // this spin.
        account()["busts"] = 3;
        progress().spin_result = Json();
        const Point from{160, strip()->contentBounds().center().y};
        drag(from, {from.x + reach, from.y});
        // Taken before the wait, to show that the value at release is the one the wheel later
        // stops on.
        const Json stored = progress().spin_result;
        wait(4100ms);
        const Ref<Sprite> pointed = strip()->fan[wheel::WheelStrip::fanReach];
        EXPECT_DOUBLE_EQ(pointed->contentBounds().center().x, 160);
        EXPECT_EQ(strip()->wheel_values[pointed->frame()], turn().spin_result) << reach;
        EXPECT_EQ(stored, turn().spin_result) << reach;
        // The tip of the pointer is at 160, and the wedge is read a little to its right, rounded.
        const int underTip[] = {wedgeOfPictureAt(*strip(), 160), wedgeOfPictureAt(*strip(), 164)};
        EXPECT_THAT(underTip, Contains(pointed->frame())) << reach;
        // However far the spin went, the copies must still cover the screen's whole width of 320.
        EXPECT_TRUE(strip()->contentBounds().xMin <= 0 && strip()->contentBounds().xMax >= 320) << reach;
    }
}

TEST_F(WheelTest, TheClicksSlowDownWithTheWheel) {
    play("CAT");
    press("buttons/spin_up");
    // Drops the sounds of opening the wheel, so the list below starts with the drag.
    sounds();
    drag({40, 400}, {200, 400});
    wait(4100ms);
    std::vector<std::string> played = sounds();
    // Cuts off later sounds. With fewer than five, the padding of empty strings makes the
    // comparison fail.
    played.resize(5);
    EXPECT_THAT(played, ::testing::ElementsAre("sounds/fx/spinclick_1.wav", "sounds/fx/spinclick_2.wav",
                                               "sounds/fx/spinclick_3.wav", "sounds/fx/spinclick_4.wav",
                                               "sounds/wink.mp3"));
}

TEST_F(WheelTest, LosingWedgesCostABustAndLeaveTheWheelReady) {
    play("CAT");
    call("C", "300");
    press("buttons/spin_up");
    flick("bankrupt");
    EXPECT_FALSE(findImage("images/ex.png"));
    wait(5300ms);
    EXPECT_TRUE(sees("You hit bankrupt!"));
    EXPECT_FALSE(turn().action_panel) << "no buttons over the wheel";
    // Spins again, the other way, with no button pressed in between: the strip must be usable
    // straight after a loss.
    flick("turn_loss", -1);
    wait(5300ms);
    EXPECT_TRUE(sees("Lose a turn!"));
    EXPECT_TRUE(sees("Busts: 1"));
}

TEST_F(WheelTest, APowerupIsPaidOnceAtTheSpinAndOnlyWhileItIsOn) {
    play("CAT");
    account()["coins"] = 0;
    press("buttons/spin_up");
    press("buttons/safe_up");
    EXPECT_TRUE(findImage("images/need_coins.png"));
    EXPECT_EQ(strip()->mode, WheelMode::standard);

    account()["coins"] = 2;
    // Switched on and off again before a spin, the powerup costs nothing, as the coin count at the
    // end shows.
    press("buttons/gamble_up");
    press("buttons/gamble_down");
    EXPECT_TRUE(sees("Standard mode"));
    EXPECT_FALSE(turn().doing_powerup);

    press("buttons/safe_up");
    EXPECT_EQ(wheel::physics(app()).bodyCount(), 2);
    // Safe mode stays on for both free spins but is charged once: 2 coins become 1. The yolo
    // button pressed while the wheel turns changes neither the mode nor the price.
    for (int spin = 0; spin < 2; ++spin) {
        flick("freespin");
        press("buttons/yolo_up");
        wait(3600ms);
        EXPECT_TRUE(sees("Free Spin"));
    }
    EXPECT_EQ(strip()->mode, WheelMode::safe);
    EXPECT_EQ(account()["coins"], 1);
    EXPECT_EQ(progress().coins_spent, 1);
    EXPECT_TRUE(progress().spin_result.is_null());
}

TEST_F(WheelTest, AnImmortalPlayerStartsSafeAndNeverOwesCoins) {
    // This plays level 2 with its own scenario, not with plainLevel(), which carries the same
    // number.
    play("CAB", 2);
    account()["coins"] = 0;
    press("buttons/spin_up");
    press("ex");
    EXPECT_FALSE(turn().wheel_group);
    EXPECT_EQ(wheel::physics(app()).bodyCount(), 0);

    press("buttons/spin_up");
    EXPECT_EQ(strip()->mode, WheelMode::safe);
    press("buttons/yolo_up");
    flick("25000");
    EXPECT_EQ(account()["coins"], 0);
    EXPECT_TRUE(progress().powerups_purchased.is_null());
}

TEST_F(WheelTest, ARebuiltScreenTakesUpASpinOrAMiss) {
    play("CAT");
    press("buttons/spin_up");
    flick("bankrupt");
    // Opens the screen anew while the wheel is still turning. The message is there after 1.3 s, so
    // the stored result is announced without a second spin.
    play("CAT");
    wait(1300ms);
    EXPECT_TRUE(sees("You hit bankrupt!"));
    EXPECT_TRUE(sees("Busts: 2"));
    press("buttons/spin_up");
    flick("800");
    play("CAT");
    wait(5s);
    EXPECT_TRUE(sees("For 800 points"));
    pushKeys("Z");
    // The page changes 50 ms after the key, before the miss has been announced, so the new page
    // has to tell it.
    GamePages::ChangePage(app(), "playlevel");
    wait(900ms);
    EXPECT_TRUE(sees("There are no 'Z's"));
    wait(2s);
    EXPECT_TRUE(sees("One life lost. Try again!"));
    EXPECT_TRUE(sees("Busts: 3"));
    EXPECT_TRUE(turn().action_panel);
}

TEST_F(WheelTest, LeavingAtAnyMomentLeavesNothingBehind) {
    for (const Millis moment :
         {0ms, 300ms, 2000ms, 4900ms, 6200ms, 6700ms, 7500ms, 8900ms, 10500ms, 13000ms}) {
        SCOPED_TRACE(moment.count());
        play("TT");
        press("buttons/spin_up");
        // The times count from the open wheel. tapImage() is used because press() would add 500 ms
        // of its own.
        const std::pair<Millis, Task> moves[] = {{0ms, [&] { tapImage("images/buttons/safe_up.png"); }},
                                                 {500ms, [&] { flick("1500"); }},
                                                 {6500ms, [&] { pushKeys("T"); }}};
        Millis now{};
        for (const auto& [due, move] : moves) {
            if (due > moment) break;
            // Waits for just the gap since the previous move. For the moment 7500 ms the gaps are
            // 0, 500 and 6000 ms, and the last 1000 ms follow the loop.
            wait(due - std::exchange(now, due));
            move();
        }
        wait(moment - now);
        open("mainpage");
        // Empties the list of sounds, so that anything heard in the next 6 s comes from something
        // the wheel left running.
        sounds();
        wait(6s);
        EXPECT_THAT(sounds(), ::testing::IsEmpty());
        EXPECT_FALSE(registry().modal);
        EXPECT_EQ(wheel::physics(app()).bodyCount(), 0);
        // Without this the next round could take up the unfinished game, as the rebuilt screen
        // does above.
        user::clearCurrentGame(app());
    }
}

TEST_F(WheelTest, TheDebugSwitchSpinsByItselfAndNeverEndsTheLevel) {
    play("CAT");
    hostWheelGame(app(), "play");
    app().debug.debug_spins = true;
    // The four spins run off without a touch inside the 30 s. The wheel stays up at zero, and a
    // solved result is refused while the switch is on.
    account()["spins"] = 4;
    open("play", {.level = 3});
    press("buttons/spin_up");
    wait(30s);
    EXPECT_TRUE(sees("Spins: 0"));
    EXPECT_TRUE(strip());
    EXPECT_FALSE(user::gameTurnResult(app(), TurnOutcome::solved));
}

} // namespace
} // namespace glyph::test
