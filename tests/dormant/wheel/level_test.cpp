/*
 * Plays levels from the first spin to the closing modal and checks scores, stars, lives and the
 * clock, then some of the helpers behind them. One fixture repeats whole levels on several devices
 * and takes pictures of each stage; the remaining tests use the plain wheel fixture. Steps build
 * on one another: the winnings, busts and coins expected at one point come from the moves before
 * it, and the waits are matched to the animations, so moving a step changes what later lines
 * should expect.
 */
#include "account/turn.hpp"
#include "dormant/wheel/levels.hpp"
#include "dormant/wheel/phrases.hpp"
#include "dormant/wheel/turn_outcome.hpp"
#include "frame/display_utils.hpp"
#include "wheel_test.hpp"

namespace glyph::test {
namespace {

class WholeLevel : public WheelTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The constructor runs before SetUp, so the device is chosen before the fixture starts
    // anything.
    WholeLevel() { launch.platform.device = GetParam(); }
    void picture(const std::string& name) { gallery("wheel-" + name + "-" + GetParam()); }
};

TEST_P(WholeLevel, IsPlayedByTouchUpToItsModal) {
    play("BETTER LATE THAN NEVER");
    account()["coins"] = 4;
    // Vowels have to be bought, and there are no winnings yet to pay with.
    EXPECT_FALSE(findImage("images/buttons/vowel_up.png"));

    press("buttons/spin_up");
    picture("standard");
    flick("700");
    wait(4900ms);
    // The result is announced while the wheel is still up; 1.1 s later the wheel has gone and the
    // consonant keys are there.
    EXPECT_TRUE(sees("For 700 points"));
    wait(1100ms);
    EXPECT_FALSE(turn().wheel_group);
    picture("consonants");
    pushKeys("T");
    wait(450ms);
    picture("firework");
    EXPECT_TRUE(sees("There are 4 'T's"));
    // The phrase holds four T's at 700 each.
    EXPECT_TRUE(sees("2,800 pts"));
    wait(3500ms);
    picture("actions");

    press("buttons/vowel_up");
    picture("vowels");
    pushKeys("A");
    wait(1500ms);
    EXPECT_EQ(board(), "__TT___AT_T_A______");
    // A vowel costs 300 and earns nothing, so 2,800 becomes 2,500 although two A's were found.
    EXPECT_EQ(progress().winnings, 2500);

    call("Z", "900");
    EXPECT_TRUE(sees("There are no 'Z's"));
    EXPECT_TRUE(sees("Busts: 2"));

    press("buttons/spin_up");
    press("buttons/yolo_up");
    wait(400ms);
    picture("yolo");
    press("buttons/safe_up");
    wait(400ms);
    picture("safe");
    // The power-up panel is looked at in each of its three states, but only gamble is followed by
    // a spin, so it alone is paid for: one coin of the four.
    press("buttons/gamble_up");
    flick("10000", -1);
    wait(4450ms);
    picture("gamble");
    wait(1550ms);
    EXPECT_EQ(account()["coins"], 3);
    EXPECT_EQ(progress().powerups_purchased, Json({{"gamble", 1}}));
    // The single B at 10,000 lifts the winnings to 12,500.
    pushKeys("B");
    wait(1s);

    press("buttons/solve_up");
    // Only the gaps are typed, not the letters already shown. The two pushes hold twelve letters,
    // and each of those tiles adds 1,000 to the final score.
    pushKeys("EERLEH");
    wait(200ms);
    picture("solve");
    pushKeys("NNEVER");
    press("buttons/submit_active");
    EXPECT_TRUE(sees("You solved the puzzle!"));
    wait(1200ms);
    picture("bonus");
    wait(4s);
    EXPECT_TRUE(sees("Level Completed"));
    picture("banner");
    wait(2s);
    picture("modal-won");
    EXPECT_TRUE(sees("Score: 24,500")); // 12,500 and twelve hidden tiles
    EXPECT_EQ(wheel::levelRecord(app(), 2).stars, 3);
    EXPECT_TRUE(app().appstate.app_state.phrases_completed.contains("17"));

    press("buttons/chat");
    // The button on the won modal leads on from level 2 to the next level.
    EXPECT_EQ(registry().current_game->scenario.level, 3);
}

TEST_P(WholeLevel, FitsTheScreenWithFourRows) {
    play("don't count your chickens yet", 3);
    ASSERT_EQ(turn().phrase_board->row_count, 4);
    EXPECT_EQ(turn().phrase_board->set_height, 230);
    // A single spin is left, so the flick below uses it up and the spin button must then be
    // disabled, although the guess was right.
    game::gamedata(app()).spins = 1;
    press("buttons/spin_up");
    picture("four-rows-wheel");
    flick("500");
    wait(6s);
    pushKeys("C");
    wait(3s);
    picture("four-rows-blocked");
    EXPECT_TRUE(sees("Spins: 0"));
    EXPECT_TRUE(turn().action_panel->spin_btn->disabled);

    press("buttons/solve_up");
    picture("four-rows-solve");
    // The solve keyboard is closed first, so that the exit button is pressed from the action
    // panel.
    press("core/menu_pages/menu_popup_close");
    press("buttons/block");
    picture("modal-exit");
    EXPECT_TRUE(sees("you pushed the exit button"));
    tapImage("images/icons/login_icon.png");
    wait(3500ms);
    picture("modal-quit");
    EXPECT_TRUE(sees("You pressed the quit button"));
    // Quitting costs a life, just as losing does.
    EXPECT_EQ(progress().lives, 4);
    press("buttons/rematch");
    wait(500ms);
    picture("modal-play");
    EXPECT_TRUE(sees("Play Level 3"));
}

INSTANTIATE_TEST_SUITE_P(Screens, WholeLevel, ::testing::Values("iphone4", "iphone5", "android"),
                         [](const auto& named) { return named.param; });

TEST_F(WheelTest, AWrongAttemptCostsOneBustAndTheLastBustLosesTheLevel) {
    play("CAT");
    call("C", "900");
    for (const char* left : {"Busts: 2", "Busts: 1", "You ran out of busts!"}) {
        press("buttons/solve_up");
        pushKeys("OW");
        // The second press comes while the first attempt is still being judged, and must not cost
        // another bust.
        for (int again = 0; again < 2; ++again) press("buttons/submit_active");
        wait(600ms);
        EXPECT_TRUE(sees(left));
    }
    gallery("wheel-out-of-busts");
    wait(3s);
    EXPECT_TRUE(sees("Level Failed"));
    wait(2s);
    // The C had earned 900, but a lost level scores nothing.
    EXPECT_TRUE(sees("Score: 0"));
    EXPECT_EQ(progress().lives, 4);
    press("core/menu_pages/menu_popup_close");
    EXPECT_EQ(screen(), "mainpage");
}

TEST_F(WheelTest, TheClockFailsALevelUnlessItsLastLetterCameInTime) {
    play("TOO", 4);
    wait(58s);
    gallery("wheel-timer");
    // The level runs for a minute: at 58 s it is still on, and it has to fail within the next two.
    EXPECT_TRUE(waitUntil([&] { return sees("Level Failed"); }, 2s));

    play("TOO", 4);
    wait(51s);
    // O completes the phrase shortly before time runs out, and the 8 s wait crosses the limit, so
    // a clock that went on would fail the level. Two O's at 1,000 make 2,000.
    call("O", "1000");
    wait(8s);
    EXPECT_TRUE(sees("Score: 2,000"));
    EXPECT_EQ(wheel::levelRecord(app(), 4).stars, 2);

    play("TOO", 4);
    call("O", "300");
    wait(8s);
    EXPECT_TRUE(sees("Score: 600"));
    EXPECT_EQ(wheel::levelRecord(app(), 4).stars, 2) << "the better result stays";
    EXPECT_EQ(wheel::levelRecord(app(), 4).score, 2000);

    play("TOO", 4);
    // The target can differ from one call to the next, so many draws are gathered in a set, which
    // drops the repeats, and the whole set of possible targets is compared.
    std::set<std::pair<int, double>> targets;
    for (int draw = 0; draw < 60; ++draw) {
        const GameTarget target = GameUtils::GetGameTarget(app());
        targets.insert({*target.stars, target.points});
    }
    EXPECT_EQ(targets, (decltype(targets){{1, 2000}, {2, 2000}, {3, 5000}, {3, 2000}}));
}

TEST_F(WheelTest, ALevelOfTwoRoundsEndsOnceAfterTheSecond) {
    LevelScenario scenario = plainLevel();
    scenario.rounds = 2;
    scenario.freebies = {"revealed_chars"};
    scenario.revealed_chars = {"O"};
    play("CAT", scenario);
    // Reports the outcome directly instead of typing the solution; the board then shows the whole
    // phrase.
    user::gameTurnResult(app(), TurnOutcome::solved);
    EXPECT_EQ(board(), "CAT");
    wait(600ms);
    press("buttons/solve_up");
    EXPECT_FALSE(turn().keyboard) << "no move while the solved phrase is still up";
    // Has to be replaced before the 4 s pass, because the second round takes its phrase from here.
    game::gamedata(app()).phrase.phrase = "OX";
    wait(4s);
    EXPECT_EQ(board(), "O_") << "the next round starts with the level's letters";
    press("buttons/solve_up");
    EXPECT_TRUE(turn().keyboard);
    // The second outcome arrives after the level has already been won and must not end it again or
    // change the result.
    for (const int outcome : {TurnOutcome::solved, TurnOutcome::lost}) user::gameTurnResult(app(), outcome);
    wait(6s);
    // CAT was solved with three tiles hidden and OX with one, at 1,000 each.
    EXPECT_TRUE(sees("Score: 4,000"));
}

TEST_F(WheelTest, PhrasesAreCountedAndTurnsAreTold) {
    play("A");
    account().erase("phrases");
    EXPECT_FALSE(GameUtils::SyntisizePhrases(app()));
    // A number and an empty object stand among the phrases; they must not keep the first one from
    // being counted.
    account()["phrases"] = Json::parse(R"([{"phrase": "it's a"}, 7, {}])");
    EXPECT_TRUE(GameUtils::SyntisizePhrases(app()));
    // The space has its own entry but is left out of the 5 characters. T, S and the apostrophe
    // make up the 3 consonants.
    EXPECT_EQ(account()["phrases"][0]["counts"],
              Json::parse(R"({"I": 1, "T": 1, "'": 1, "S": 1, " ": 1, "A": 1,
        "vowels": 2, "consonants": 3, "characters": 5})"));

    EXPECT_EQ(GameUtils::GetTurnOutcomeString(3, R"({"last_guess": "Q"})"),
              "guessed an incorrect letter  - 'Q'");
    // An empty list or unreadable JSON gives the sentence without a letter instead of failing.
    for (const char* extra : {"[  ]", "{broken"})
        EXPECT_EQ(GameUtils::GetTurnOutcomeString(3, extra), "guessed an incorrect letter ");
    EXPECT_FALSE(GameUtils::GetTurnOutcomeString(0));
    EXPECT_FALSE(GameUtils::GetLevelScenario(app(), 7));
}

TEST_F(WheelTest, EverySpriteRecordPlaysToTheEndOfItsSheet) {
    play("A");
    for (const auto& [name, record] : app().GameContent.info.sprite_info) {
        const auto sprite = getSprite(app(), name).as<Sprite>();
        // The region's far corner reaching 1 on both axes means that the last frame of the sheet
        // is showing.
        EXPECT_TRUE(waitUntil([&] { return sprite->region.xMax > 0.999 && sprite->region.yMax > 0.999; }, 1s))
            << name;
        wait(100ms);
        // A sprite with a loopParam other than 0 removes itself when it is done, which empties
        // this reference; with 0 it stays until it is killed below.
        EXPECT_EQ(bool(sprite), record.loopParam == 0) << name;
        killGroup(sprite);
    }
}

} // namespace
} // namespace glyph::test
