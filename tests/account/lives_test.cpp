/*
 * Checks the state a player carries between turns: lives and their recharge time, level records,
 * and what is thrown away when a game ends. The tests set the progress by hand, move the test
 * clock with wait and then ask the functions for the result. Expected times are reckoned from
 * os_time, so that they don't depend on when the test runs.
 */
#include "account/lives.hpp"

#include "account/account_test.hpp"
#include "account/module.hpp"
#include "account/turn.hpp"
#include "frame/device.hpp"
#include "frame/operations.hpp"

namespace glyph::test {
namespace {

using Lives = AccountTest;

TEST_F(Lives, ComeBackOneByOneUnderBothRefills) {
    startOnBlank();
    player().recharge_time = 5;
    for (const auto install : {account::installGameDefinitions, account::install}) {
        install(app());
        progress().lives.reset();
        // An unset count stands for full lives. Five losses at 5 seconds each put the recharge
        // time 25 seconds ahead.
        for (int i = 0; i < 5; ++i) user::dockLife(app());
        EXPECT_EQ(progress().recharge_ts, os_time(app()) + 25);
        // The waits add up to 3, 6, 16 and 26 seconds. After 6 seconds 19 remain, which is still
        // four lives of 5 seconds begun, so one of the five is back. After 26 seconds all are back
        // and the recharge time is cleared.
        for (const auto& [span, lives] : {std::pair{3s, 0}, {3s, 1}, {10s, 3}, {10s, 5}}) {
            wait(span);
            user::updateLifeInfo(app());
            EXPECT_EQ(progress().lives, lives);
        }
        EXPECT_FALSE(progress().recharge_ts);
    }
    EXPECT_THAT(console, ::testing::Not(::testing::HasSubstr(*token())));
}

TEST_F(Lives, OddStatesNeverStrandThePlayer) {
    startOnBlank();
    // One life without a recharge time is an odd state. Losing it starts a single span of 30
    // seconds and not five.
    progress().lives = 1;
    user::dockLife(app());
    EXPECT_EQ(progress().lives, 0);
    EXPECT_EQ(progress().recharge_ts, os_time(app()) + 30);

    // No lives and no recharge time would never end by waiting. The update starts a full recharge
    // instead, five lives at 30 seconds each, hence 150.
    progress().recharge_ts.reset();
    user::updateLifeInfo(app());
    EXPECT_EQ(progress().recharge_ts, os_time(app()) + 150);

    // A recharge time of zero fills the lives at once, although 150 seconds were pending.
    player().recharge_time = 0;
    EXPECT_TRUE(user::updateLifeInfo(app()));
    EXPECT_EQ(progress().lives, 5);
}

TEST_F(Lives, TheAttainedLevelAndTheLastWallFollowTheRecords) {
    startOnBlank();
    EXPECT_EQ(user::currentAttainedLevel(app()), 1);
    // Only complete levels count, so 7 and 999 are ignored and the highest is 3, which opens level
    // 4. Walls stand at 2 and 9, and the one at 9 lies beyond level 4, so 2 is the last.
    progress().level_data = {{2, {.complete = true}}, {3, {.complete = true}}, {7, {}}, {999, {}}};
    player().scenarios[2].style = player().scenarios[9].style = "wall";
    EXPECT_EQ(user::currentAttainedLevel(app()), 4);
    EXPECT_EQ(user::lastPaywall(app()), 2);
}

TEST_F(Lives, TheFrameworksTurnKeepsTheBestStarsAndTheLowestTime) {
    startOnBlank();
    account::install(app());
    std::vector<bool> won;
    app().ops->GetStars = [](App&, double time) { return time < 30 ? 3 : 0; };
    app().ops->GameOutcome = [&won](App&, const OutcomeOptions& outcome) { won.push_back(outcome.won); };
    registry().current_game.reset();
    EXPECT_FALSE(user::gameTurnResult(app(), TurnOutcome::solved));

    registry().current_game = std::make_shared<CurrentGame>();
    registry().current_game->scenario.saga_order = 4;
    // The first turn earns 3 stars in 20 seconds, the second none in 50. The record keeps the
    // better of each, and a turn without stars is reported as lost even though it was solved.
    for (const double time : {20, 50}) {
        progress().time = time;
        user::gameTurnResult(app(), TurnOutcome::solved);
        settle();
    }
    EXPECT_EQ(progress().level_data.at(4).stars, 3);
    EXPECT_EQ(progress().level_data.at(4).score, 20);

    // A killed game waits for the spin to end: nothing is added during the first two seconds, and
    // one loss follows after spinning is turned off.
    registry().killGame = registry().spinning = true;
    wait(2s);
    EXPECT_EQ(won, (std::vector{true, false}));
    registry().spinning = false;
    wait(3s);
    EXPECT_EQ(won, (std::vector{true, false, false}));
}

TEST_F(Lives, ClearingTheGameDropsOnlyTheTurn) {
    startOnBlank();
    progress().current_level = progress().coins = progress().lives = 3;
    progress().level_data[1].stars = 2;
    progress().current_invite_ids = {"12"};
    // Taken before any turn value is set, so equality at the end shows both that those values are
    // gone and that level, coins, lives and invites stayed.
    const Json before = appstate::toJson(app().appstate);

    registry().current_game = std::make_shared<CurrentGame>();
    progress().winnings = progress().coins_spent = 900;
    progress().spin_result = progress().powerups_purchased = progress().items_to_find = "x";
    progress().time = 4;
    user::clearCurrentGame(app());
    EXPECT_FALSE(registry().current_game);
    EXPECT_EQ(appstate::toJson(app().appstate), before);
}

TEST_F(Lives, TheTickBringsTheModalToTheFront) {
    startOnBlank();
    openForm({});
    // Drawn last, the rectangle covers the modal until a tick moves the modal to the end of the
    // stage's children.
    app().display.newScreenRect({});
    wait(1100ms);
    EXPECT_EQ(app().display.stage()->children().back(), registry().modal);
}

} // namespace
} // namespace glyph::test
