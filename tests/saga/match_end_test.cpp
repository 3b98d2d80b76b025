/*
 * Tests what follows a turn in a match between two players: the modal that tells the coins won,
 * and the choice of the next screen. Both tests first put a finished match into the player's
 * account, where the award looks it up by its id. The second goes through the choices with the
 * match state, the current game and the premium setting as its inputs.
 */
#include "saga/match_end.hpp"
#include "support/saga_test.hpp"

namespace glyph::test {
namespace {

class MatchEnd : public SagaTest {
protected:
    std::string me() { return *app().user.info->id(); }
    // The player is the second user here, with 2500 against 700, so code that took the first user
    // for the player would show the wrong side. The map's key is a string, though the id inside is
    // a number.
    void holdFinishedMatch() {
        const Json match = {{"id", 9},
                            {"state", 2},
                            {"user_id1", "0"},
                            {"user_id2", me()},
                            {"user1_winnings", 700},
                            {"user2_winnings", 2500}};
        app().user.info->account["matches"] = {{"9", {{"match", match}}}};
    }
};

TEST_F(MatchEnd, TheAwardTellsTheWinningsFromThePlayersSide) {
    holdFinishedMatch();
    // No match is held under 8, so the call has to return without opening a modal.
    GameUtils::ShowCoinAwardModal(app(), "8", {}, 1);
    EXPECT_FALSE(registry().modal);

    GameUtils::ShowCoinAwardModal(app(), "9", {100, 200, 300}, 3);
    settle();
    gallery("saga_coin_award");
    EXPECT_THAT(texts(),
                testing::IsSupersetOf({"3,200", "You both win 3 coins", "1 coin at 100", "3 coins at 300"}));
    // Equal heights show that 2,500 stands on the player's own row.
    EXPECT_EQ(findText("2,500")->y, findText("Your Winnings:")->y);
    closeByCross();

    GameUtils::ShowCoinAwardModal(app(), "9", {}, 0);
    gallery("saga_coin_award_none");
    EXPECT_TRUE(sees("Neither of you win any coins"));
    EXPECT_FALSE(findImage("images/coin.png"));
}

TEST_F(MatchEnd, ATurnLeadsToTheNextMoveTheSummaryOrAnAdBreak) {
    // Blank screens take the place of the real ones, so the test depends on the choice of screen
    // and not on what that screen needs.
    for (const char* name : {"setcategory", "play", "matchsummary", "interstitial"}) defineBlank(name);
    holdFinishedMatch();
    struct Case {
        int state;
        std::optional<MatchGame> game;
        bool ended, premium;
        const char* screen;
    };
    const MatchGame mine{.current_user_id = me()}, theirs{.current_user_id = "0"};
    // In state 1 the player chooses a category when no game exists, plays on when the turn is
    // theirs, and otherwise meets the ad break. In state 2 the summary comes at once for a premium
    // player or when the match has just ended, and the ad break otherwise.
    for (const Case& c :
         {Case{1, {}, false, false, "setcategory"}, Case{1, mine, true, false, "play"},
          Case{1, theirs, false, false, "interstitial"}, Case{2, mine, false, true, "matchsummary"},
          Case{2, {}, false, false, "interstitial"}, Case{2, {}, true, false, "matchsummary"}}) {
        app().settings.premium_mode = c.premium;
        GameUtils::FinishPlaying(app(),
                                 {{"match_ended", c.ended}, {"bonus_coins", 1}, {"coin_threshold_2", 50}},
                                 {.match = {.id = "9", .state = c.state, .next_game_starting_user_id = me()},
                                  .current_game = c.game});
        settle();
        EXPECT_EQ(screen(), c.screen);
        EXPECT_EQ(registry().current_page_params.match_id, "9");
        // The award needs both the ended flag and state 2. The second case has the flag with state
        // 1 and must show nothing.
        EXPECT_EQ(sees("You both win 1 coin") && sees("2 coins at 50"), c.ended && c.state == 2);
    }
}

} // namespace
} // namespace glyph::test
