/*
 * Plays through the life of a match: its summary, a rematch, the choice of a category, chat,
 * favourites and blocks, and records that are odd or broken. Tests start either from the fixture's
 * finished sample match "1" or from a record written into the account as match "9". A rematch
 * creates match "2", whose id then turns up in the page parameters and in the requests. Which
 * player stands at which side is checked by comparing positions with the middle of the screen.
 */
#include "frame/colors.hpp"
#include "matches_test.hpp"

namespace glyph::test {
namespace {

// Adds the shortcuts that more than one of these tests needs to the taps and scrolls of the base
// fixture.
class Matches : public MatchesTest {
protected:
    // Leaves the test on the category choice of the new match "2". The assertion ends this helper
    // alone, not the test that calls it, so after a failure the caller's next steps still run.
    void startRematch() {
        open("matchsummary", {.match_id = "1"});
        pressButton("rematch");
        ASSERT_EQ(screen(), "setcategory");
    }
    // The record is stored under "9" whatever its own id says, so a record without any id can be
    // opened too. The text has to be valid JSON, though its content may be wrong in every other
    // way.
    void openSummaryOf(const std::string& record) {
        account()["matches"]["9"] = Json::parse(record);
        open("matchsummary", {.match_id = "9"});
    }
    // Compares the centre of the object with the middle of the screen, so a wide text counts by
    // where its middle lies. The object has to be on the screen.
    bool atLeft(const Ref<Object>& object) { return object->contentBounds().center().x < centerX(app()); }
};

TEST_F(Matches, AFinishedMatchShowsItsResultsAndItsBonus) {
    sounds();
    open("matchsummary", {.match_id = "1", .florish = true});
    EXPECT_THAT(sounds(), testing::Contains("sounds/jumble stat screen.mp3"));
    EXPECT_TRUE(sees("\"A WHISTLING KETTLE\"") && sees("6,400") && sees("4,600"));
    EXPECT_EQ(findText("2,400")->fill, Paint(cl_goodthings));
    EXPECT_EQ(findText("1,150")->fill, Paint(cl_passivetext));
    gallery("matchsummary-finished");
    pressButton("bonus_coins");
    EXPECT_TRUE(sees("You both win 2 coins"));
    gallery("matchsummary-bonus");

    open("matchsummary", {.match_id = "1", .just_completed = true});
    gallery("matchsummary-just-completed");
    pressButton("done");
    EXPECT_EQ(screen(), "mainpage");
}

TEST_F(Matches, ARematchIsShuffledStartedAndResumed) {
    startRematch();
    gallery("setcategory");
    EXPECT_TRUE(sees("Game with Computer") && sees("In the Kitchen"));
    // A shuffle costs one coin, 25 to 24, and replaces the categories on offer, so the kitchen
    // must be gone.
    press("Shuffle - 1");
    EXPECT_TRUE(sees("Coin balance: 24"));
    EXPECT_FALSE(sees("In the Kitchen"));

    // The screen before this one is now this one itself.
    pressButton("button_back_icon");
    ASSERT_EQ(screen(), "matchsummary");
    EXPECT_EQ(findText("Game 1")->fill, Paint(cl_red));
    gallery("matchsummary-new");
    pressButton("play");
    press("Animals");
    ASSERT_EQ(screen(), "play");

    open("matchsummary", {.match_id = "2"});
    // Match "2" is still to be played, so its summary offers play and no rematch.
    EXPECT_FALSE(hasButton("rematch"));
    pressButton("play");
    EXPECT_EQ(screen(), "play");
    EXPECT_EQ(registry().current_page_params.match_id, "2");
}

TEST_F(Matches, ALockedCategoryIsPaidForOnlyWhenConfirmed) {
    startRematch();
    press("Night Sky");
    gallery("setcategory-unlock");
    // Closing the dialog is a refusal: no game may be created and no coin spent. The second round
    // confirms, pays 5 of the 25 coins and goes straight into play.
    closeErrorBox();
    EXPECT_TRUE(network.requests("api/create_game").empty());
    press("Night Sky");
    press("Unlock");
    EXPECT_EQ(screen(), "play");
    EXPECT_EQ(app().user.info->coins(), 20);
}

TEST_F(Matches, MoreLeadsThroughTheShopIntoTheGame) {
    startRematch();
    press("More");
    // The shop appears as a screen and not as a dialog, and coming from a match it lists nothing
    // that is already unlocked.
    EXPECT_FALSE(registry().modal_mode || sees("unlocked"));
    press("Music Room");
    press("Buy");
    EXPECT_EQ(screen(), "play");
    // Buying here also starts the game, so the request must name the match that More was pressed
    // in, "2", together with the category just bought, "7".
    const auto created = network.requests("api/create_game").at(0).params;
    EXPECT_EQ(created.at("match_id"), "2");
    EXPECT_EQ(created.at("category_id"), "7");
}

TEST_F(Matches, TheOpponentIsWrittenToFavouredBlockedAndUnblocked) {
    open("matchsummary", {.match_id = "1"});
    pressButton("chat");
    tap(registry().form->at("message_content"));
    type("Good game! I will have my revenge next time.");
    wait(100ms);
    gallery("matchsummary-message");
    press("Submit");
    // The new message has to be scrolled into view before its side is checked. The player's own
    // words stand at the left here, the computer's at the right.
    scrollTo("Good game! I will have my revenge next time.");
    gallery("matchsummary-chat");
    EXPECT_TRUE(atLeft(findText("Good game! I will have my revenge next time.")));
    EXPECT_FALSE(atLeft(findText("This is a sample match. Fancy a rematch?")));

    open("matchsummary", {.match_id = "1"});
    // The order matters: adding the favourite turns the button from UP into DN, which the second
    // round then taps.
    for (const auto& [button, notice] :
         {std::pair{"favorite_UP", "Favorite added"}, {"favorite_DN", "Favorite removed"}}) {
        pressButton(button);
        EXPECT_TRUE(sees(notice));
        // Gives the notice time to go before the next tap.
        wait(2s);
    }
    // Blocking asks for confirmation first, whereas unblocking acts at the first tap.
    pressButton("block");
    gallery("matchsummary-block");
    EXPECT_TRUE(sees("Block Computer?"));
    press("Block");
    EXPECT_TRUE(sees("Player blocked"));
    wait(2s);
    pressButton("unblock");
    EXPECT_TRUE(sees("Player unblocked") && hasButton("block"));
}

TEST_F(Matches, ARefusedRematchLeavesTheSummary) {
    expectedErrors = 1; // the refusal asks for the screen "newgame", which this game lacks
    network.answer("api/create_match", {{"success", 0}, {"error", "Not today"}});
    open("matchsummary", {.match_id = "1"});
    pressButton("rematch");
    EXPECT_TRUE(sees("Not today"));
    closeErrorBox();
    // Once the error box is closed, the summary must still be there with buttons that work.
    pressButton("done");
    EXPECT_EQ(screen(), "mainpage");
}

TEST_F(Matches, TheSecondPlayerStandsAtTheRightWithTheirSavedProgress) {
    account()["avatar"] = "3";
    // The inner braces make one object and the outer ones the list around it. Player 5 is thus
    // both blocked and a favourite, so the DN heart and the unblock button are expected below.
    account()["blocks"] = {{{"blockid", 5}}};
    account()["favorites"] = {{{"id", 5}}};
    // Saved under the id of the match's current game, 40. The summary must show these 1,250 for
    // the player in game 3 in place of the record's 99.
    progress().games["40"] = {{"winnings", 1250}};
    // User 5 is the first player of the match and stands at the left, 66 at the right, whatever
    // the order within a game. In game 1 user 66 comes first, so the 2,300 go to the right, and
    // the 450 of loser_winnings go to the left. Game 2 has times, so 41 and 58 are looked for and
    // 901 must not appear. In game 3 the 350 of user 5 stand at the left.
    openSummaryOf(R"({
        "match": {"id": 9, "user_id1": 5, "user_id2": 66, "num_games": 4, "num_games_completed": 2, "state": 1,
                  "user1_winnings": 1700, "user2_winnings": 3100, "user1_avatar": "6"},
        "opponent_user": {"id": 5, "username": "WilhelminaWordsworth1999"},
        "current_game": {"id": 40, "match_game_number": 3, "current_user_id": 5},
        "summary": [
            {"game_number": 1, "user_id1": 66, "winning_user_id": 66, "user1_winnings": 2300, "user2_winnings": 0,
             "loser_winnings": 450, "phrase": "A VERY LONG ANSWER THAT GOES ON AND ON UNTIL IT NEEDS A SECOND LINE"},
            {"game_number": 2, "user_id1": 5, "winning_user_id": 5, "user1_winnings": 901, "user2_winnings": 800,
             "user1_time": 41, "user2_time": 58, "phrase": "FOG ON THE RIVER"},
            {"game_number": 3, "user_id1": 5, "user1_winnings": 350, "user2_winnings": 99}]})");
    gallery("matchsummary-under-way");
    for (const char* text : {"450", "41", "350", "1,700"}) EXPECT_TRUE(atLeft(findText(text))) << text;
    for (const char* text : {"Player66", "2,300", "58", "1,250", "3,100"})
        EXPECT_FALSE(atLeft(findText(text))) << text;
    EXPECT_FALSE(sees("901") || sees("99"));
    EXPECT_TRUE(atLeft(findImage("images/buttons/favorite_DN.png")));
    EXPECT_TRUE(atLeft(findImage("images/core/icons/avatars/avatar_6.png")));
    EXPECT_FALSE(atLeft(findImage("images/core/icons/avatars/avatar_3.png")));
    // Games 1 to 3 have entries in the summary; Game 4, the first without one, is the label in
    // red.
    EXPECT_EQ(findText("Game 4")->fill, Paint(cl_red));
    EXPECT_TRUE(hasButton("done") && hasButton("unblock") && !hasButton("rematch"));
}

TEST_F(Matches, AProfilePictureIsFetchedForItsPlayer) {
    // Here player 66 comes first, so the opponent's picture belongs at the right. Its file is
    // named after the opponent's facebook_id.
    openSummaryOf(R"({"match": {"user_id1": 66, "user_id2": 2, "num_games": 3, "state": 2},
                      "opponent_user": {"id": 2, "username": "Amber", "facebook_id": "100000000000002"}})");
    gallery("matchsummary-abandoned");
    EXPECT_FALSE(atLeft(findImage("usericon_100000000000002.jpg")));
    EXPECT_TRUE(hasButton("rematch"));
}

TEST_F(Matches, ABrokenMatchShowsWhatIsSoundAndLeavesAWayOut) {
    // Each record breaks something else: an empty match, then a game count of a thousand million
    // with numbers and lists where text and records belong, then a negative count, an empty
    // message with a far-off time and a list for an opponent. Each must still give a page with
    // "Unknown" for the opponent's name and a home button.
    for (const char* record :
         {R"({"match": {}})",
          R"({"match": {"num_games": 1e9, "chat": [1, {"msg": 5, "created": "x"}], "user1_time": []},
                 "opponent_user": {"avatar": "facebook"}, "summary": {"2": {"winning_user_id": 1}}, "current_game": 4})",
          R"({"match": {"num_games": -2, "next_game_categories_locked": [{"id": 1}, 2],
                           "chat": [{"msg": "", "created": 9e15}]}, "opponent_user": [], "summary": "none"})"}) {
        openSummaryOf(record);
        EXPECT_TRUE(sees("Unknown") && hasButton("button_home_icon")) << record;
        // The category choice reads the same broken record, so it has to hold up as well and lead
        // back to the summary.
        open("setcategory", {.match_id = "9"});
        EXPECT_TRUE(sees("More") && sees("Coin balance: 25")) << record;
        pressButton("button_back_icon");
        EXPECT_EQ(screen(), "matchsummary");
    }
}

} // namespace
} // namespace glyph::test
