/*
 * Runs the player's actions one at a time against the test network and checks three sides of each:
 * the request sent, the change in the player or match record, and the text or screen the player
 * ends up with. Most tests follow the same path of form, action, settle and check, and replace or
 * hold the server's reply where a refusal or a delay matters. The last test drives a whole table
 * of actions with no player, no form and unusable replies, and asks only that they finish.
 */
#include "account/account_test.hpp"
#include "account/fetch.hpp"
#include "account/form.hpp"
#include "account/lives.hpp"
#include "account/match_actions.hpp"
#include "account/match_record.hpp"
#include "account/player_actions.hpp"
#include "account/settings_actions.hpp"
#include "account/signup.hpp"
#include "account/social_actions.hpp"
#include "account/sync.hpp"
#include "kit/activity.hpp"

namespace glyph::test {
namespace {

using Actions = AccountTest;
using ::testing::HasSubstr;

// The inputs break more than one rule where they can, which fixes the order of the checks. An
// empty confirmation is reported before the mismatch, and "a" with "b" counts as a mismatch
// although both are too short. The length rule is seen only once the two passwords agree.
TEST_F(Actions, FormChecksComeInOrderAndSendNothing) {
    startOnBlank();
    const std::tuple<void (*)(App&), Params, const char*> cases[] = {
        {user::setPassword, {{"password", "abc"}, {"password_confirm", ""}}, "Please enter a password"},
        {user::setPassword, {{"password", "a"}, {"password_confirm", "b"}}, "The passwords do not match"},
        {user::setPassword, {{"password", "ab"}, {"password_confirm", "ab"}}, "That password is too short"},
        {user::setUsername, {{"username", "ab"}}, "That username is too short"},
        {user::setUsername, {{"username", "ééééééééééé"}}, "That username is too long"},
    };
    for (const auto& [action, fields, message] : cases) {
        openForm(fields);
        action(app());
        settle();
        EXPECT_EQ(formText(app(), "error"), message);
    }
    // Handing in the name the player already has is no error: the form closes as after a success,
    // but no request goes out.
    openForm({{"username", player().username()}});
    user::setUsername(app());
    settle();
    EXPECT_FALSE(registry().modal_mode);
    EXPECT_TRUE(network.requests().empty());
}

TEST_F(Actions, AccountChangesReachTheServerAndTellThePlayer) {
    startOnBlank();
    // API debugging is on for the whole test, so the password check on the console below runs with
    // the extra logging at work.
    app().debug.debug_api_urls = true;
    const auto submit = [this](const Params& fields, const std::function<void(App&)>& action) {
        wait(3s);
        openForm(fields);
        action(app());
        settle();
    };
    // Ten letters are accepted here where the test above refuses eleven. Each é takes two bytes in
    // UTF-8, so the limit has to count characters: counted in bytes, this name would be twenty
    // long.
    submit({{"username", "éééééééééé"}}, user::setUsername);
    EXPECT_TRUE(sees("Username changed"));
    EXPECT_EQ(player().username(), "éééééééééé");
    // The counter was cleared by startOnBlank, so one build means that the change of name redrew
    // the current page exactly once.
    EXPECT_EQ(builds, 1);

    submit({{"password", "hunter22"}, {"password_confirm", "hunter22"}}, user::setPassword);
    EXPECT_TRUE(sees("Password changed"));
    EXPECT_THAT(console, ::testing::Not(::testing::AnyOf(HasSubstr("hunter22"), HasSubstr("aHVudGVyMjI"))));

    int completions = 0;
    const auto setEmail = [&completions](App& app) {
        user::setEmail(app, [&completions] { ++completions; });
    };
    // The first address is the one by which another player is found further down, and it is
    // refused with a text in the form. The completion callback must stay silent then, which is why
    // the count is 1 and not 2 after the second address.
    submit({{"email_address", "amberotter@example.invalid"}}, setEmail);
    EXPECT_NE(formText(app(), "error").value(), "");
    submit({{"email_address", "me@example.invalid"}}, setEmail);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(player().email(), "me@example.invalid");

    network.answer("api/reset_password", succeeded({{"message", "Look in your inbox"}}));
    submit({{"email_address", "me@example.invalid"}}, user::resetPW);
    EXPECT_TRUE(sees("Look in your inbox"));

    network.answer("api/set_username", refused("Taken"));
    submit({{"username", "abc"}}, user::setUsername);
    EXPECT_TRUE(sees("Taken"));

    // An error text of any length has to fit the form, whose width is the same fraction of the
    // game's width as in openForm.
    network.answer("api/set_twitter", refused(std::string(900, 'W')));
    submit({{"twitter_username", "abc"}}, [](App& app) { user::setTwitter(app); });
    EXPECT_LT(formWidget(app(), "error")->width(), gameWidth(app()) / 1.3);
}

TEST_F(Actions, SwitchesFlipAndTheNotificationListGrowsAndShrinks) {
    startOnBlank();
    for (const char* expected : {"0", "1"}) {
        user::toggleRandomMatchup(app());
        settle();
        EXPECT_EQ(player().text("allow_random_matchups"), expected);
    }
    EXPECT_EQ(builds, 2);

    // The flag is the state before the tap: false adds the option and true removes it. The list
    // grows to push_turn, then push_turn,sms_turn, stays the same when sms is added again, and
    // shrinks to sms_turn. Once it is empty, the options parameter is left out altogether. No time
    // passes between the edits, yet each request builds on the one before.
    const std::tuple<const char*, bool, Params> edits[] = {
        {"push", false, {{"options", "push_turn"}}},
        {"sms", false, {{"options", "push_turn,sms_turn"}}},
        {"sms", false, {{"options", "push_turn,sms_turn"}}},
        {"push", true, {{"options", "sms_turn"}}},
        {"sms", true, {}},
    };
    for (const auto& [method, enabled, expected] : edits) {
        user::updateNotifications(app(), "turn", method, enabled);
        EXPECT_EQ(sent("api/set_notifications"), expected);
    }
}

TEST_F(Actions, PlayersAreFoundFavouredAndBlocked) {
    startOnBlank({"userlist"});
    std::string found;
    const auto remember = [&found](const Json& other) { found = asText(other.at("id")).value(); };
    openForm({{"search_friends", ""}}, "response");
    // Hidden by hand so that the check below proves the failed search shows the field again,
    // leaving the player able to try another name.
    formWidget(app(), "search_friends")->isVisible = false;
    user::findUserByUsername(app(), "nobody", remember);
    settle();
    EXPECT_EQ(formText(app(), "response"), "Player not found");
    EXPECT_TRUE(formWidget(app(), "search_friends")->isVisible);
    user::findUserByEmail(app(), "amberotter@example.invalid", remember);
    settle();
    EXPECT_FALSE(registry().modal_mode);

    open("userlist");
    user::addFavorite(app(), found);
    settle();
    EXPECT_TRUE(sees("Favorite added"));
    EXPECT_TRUE(listsId(params().users, "id", found));
    // Blocking comes first, so the second round has something to undo. The last argument turns the
    // same call into its reverse.
    for (const bool unblock : {false, true}) {
        user::blockUser(app(), found, unblock);
        settle();
        EXPECT_EQ(user::isBlocking(app(), found), !unblock);
    }
    wait(3s);
    user::addFavorite(app(), *player().id());
    wait(2s);
    EXPECT_TRUE(sees("That is you"));
}

// The player finds himself by name, and the callback asks for the match while the search form is
// still going away. The refusal must open its own message in that moment and not be lost with the
// closing form.
TEST_F(Actions, AMatchRefusedWhileTheSearchFormClosesShowsItsError) {
    startOnBlank();
    expectedErrors = 1; // the game has no screen "newgame"
    openForm({{"search_friends", ""}}, "response");
    user::findUserByUsername(app(), player().username(),
                             [this](const Json& found) { user::createMatch(app(), found.at("id").dump()); });
    settle();
    EXPECT_THAT(texts(), ::testing::Contains(::testing::HasSubstr("against yourself")));
}

TEST_F(Actions, AMatchIsCreatedAndABoughtCategoryStartsItsGame) {
    startOnBlank({"setcategory", "categories", "play"});
    // The long id is passed with true and comes back in the match as player 2, so the flag decides
    // how the id is looked up. In the next call the id "0" stands for no player at all: only the
    // mode "computer" is sent.
    user::createMatch(app(), "100000000000002", true);
    settle();
    EXPECT_EQ(findMatch(app(), params().match_id.value())->match.user_id2, "2");
    user::createMatch(app(), "0");
    settle();
    EXPECT_EQ(sent("api/create_match"), (Params{{"mode", "computer"}}));
    const std::string match = params().match_id.value();

    // The ampersand would split the request's parameters if the text were sent without encoding.
    openForm({{"message_content", "Good luck & all"}});
    user::sendMessage(app(), match);
    settle();
    EXPECT_EQ(findMatch(app(), match)->match.chat.at(0).msg, "Good luck & all");

    // unlockCategory below gets a category but no match. The page opened here names the match, and
    // the unlock goes on to start a game in it. The coins fall from 25 to 20, so this category
    // costs 5.
    open("categories", {.bounce_to_match = match});
    user::getCategories(app());
    settle();
    EXPECT_TRUE(params().api_call);
    EXPECT_EQ(readCategories(params().result.at("categories")).size(), 10u);
    user::unlockCategory(app(), "5");
    settle();
    EXPECT_EQ(screen(), "play");
    EXPECT_EQ(params().game_id, findMatch(app(), match)->current_game->id);
    EXPECT_EQ(player().coins(), 20);

    user::deleteMatch(app(), match);
    settle();
    EXPECT_TRUE(sees("Game removed"));
    EXPECT_FALSE(findMatch(app(), match));
}

TEST_F(Actions, ALateLeaderboardStillOpensWithTheSavedQuery) {
    startOnBlank({"leaders"});
    app().appstate.last_leader_type = "match_wins";
    app().appstate.last_leader_range = "alltime";
    registry().current_page_params.offset = 50;
    // Holding the reply lets the player leave for another page first. The request was filled from
    // the saved type and range and from the offset of the page then open, and the late reply still
    // brings up the leaderboard.
    network.hold("api/leaders");
    user::getLeaders(app());
    open("blank");
    network.release();
    settle();
    EXPECT_EQ(sent("api/leaders"),
              (Params{{"dayrange", "alltime"}, {"offset", "50"}, {"type", "match_wins"}}));
    EXPECT_EQ(screen(), "leaders");
    EXPECT_FALSE(params().result.at("leaders").empty());
}

/// Each action, and the screen on which the player stands when no reply comes.
const std::pair<void (*)(App&), const char*> everyAction[] = {
    {[](App& app) { user::getUser(app); }, "blank"},
    {[](App& app) { user::signup(app); }, "blank"},
    {[](App& app) { user::login(app); }, "blank"},
    {[](App& app) { user::setEmail(app); }, "blank"},
    {[](App& app) { user::setCellNumber(app); }, "blank"},
    {[](App& app) { user::setTutorial(app); }, "blank"},
    {[](App& app) { user::setFacebookInfo(app, "1", {}, {}); }, "blank"},
    {[](App& app) { user::logFacebookRequest(app, "1", {}); }, "blank"},
    {[](App& app) { user::invitePhoneNumber(app, "Ada", "1"); }, "blank"},
    {[](App& app) { user::getRandomOpponent(app); }, "blank"},
    {[](App& app) { user::findUserByEmail(app, "a", {}); }, "blank"},
    {[](App& app) { user::blockUser(app, "2"); }, "blank"},
    {[](App& app) { user::getLeaders(app); }, "blank"},
    {[](App& app) { user::createMatch(app, "2"); }, "blank"},
    {[](App& app) { user::deleteMatch(app, "1"); }, "blank"},
    {[](App& app) { user::shuffleCategories(app, "1"); }, "blank"},
    {[](App& app) { user::unlockCategory(app, "5"); }, "blank"},
    {[](App& app) { user::createGame(app, "1", "1"); }, "matchsummary"},
    {[](App& app) { user::addFavorite(app, "2"); }, "splash"},
    {[](App& app) { user::sendMessage(app, "1"); }, "splash"},
    {user::getCategories, "splash"},
    {user::getLeadertypes, "splash"},
    {user::setPassword, "blank"},
    {user::setUsername, "blank"},
    {user::resetPW, "blank"},
    {user::toggleNotifications, "blank"},
    {user::toggleAudio, "blank"},
    {user::clearProgress, "blank"},
    {user::dockLife, "blank"},
};

// With no network, every reply is replaced by a fixed body: an empty one stands for no reply, the
// second has a list where an object belongs, and the third has wrong types throughout. No action
// may throw or leave the activity indicator turning.
TEST_F(Actions, NoneFailsOrStaysBusyWithoutARecordAFormOrASoundReply) {
    startOnBlank({"splash", "mainpage", "matchsummary", "setcategory", "categories", "play", "leaders",
                  "leadertypes", "newgame"});
    network.offline = true;
    // From here player() would throw, so the loop below looks only at the screen and the
    // indicator.
    app().user.info.reset();
    progress() = {};
    for (const char* body :
         {"", R"({"success": 1, "data": [7]})", R"({"success": 2, "error": 7, "data": "x"})"}) {
        network.tamper = [body](const SentRequest&, NetworkEvent, const NetworkListener& deliver) {
            deliver({.response = body});
        };
        int row = 0;
        for (const auto& [action, screenWithoutReply] : everyAction) {
            SCOPED_TRACE(fmt::format("row {} with {}", ++row, body));
            open("blank");
            action(app());
            wait(100ms);
            EXPECT_FALSE(GameUtils::ActivityIndicatorStatus(app()));
            // The table's screens hold for the empty body alone; the other two bodies may lead an
            // action elsewhere.
            if (*body == '\0') {
                EXPECT_EQ(screen(), screenWithoutReply);
            }
        }
    }
    // The token outlasts all the unusable replies, so none of them counts as a log out.
    EXPECT_TRUE(token());
    EXPECT_THAT(console, HasSubstr("..Create Game..  page - matchsummary"));
}

} // namespace
} // namespace glyph::test
