/*
 * Plays the start of the game, sign-up, log-in, log-out and sync against a test server, and checks
 * what remains of the token, the player and the progress. A test brings the game to a known state
 * with a fixture helper, changes that state or the network, then acts and looks at the screen, the
 * stored data and the recorded requests. The network can give a fixed reply (answer), keep an
 * exchange open until release (hold), or rewrite replies on delivery (tamper). Replies come later
 * than the call that asks for them, so settle() runs before results are read.
 */
#include "account/account_test.hpp"
#include "account/fetch.hpp"
#include "account/form.hpp"
#include "account/settings_actions.hpp"
#include "account/signup.hpp"
#include "account/sync.hpp"
#include "kit/activity.hpp"

namespace glyph::test {
namespace {

using Start = AccountTest;
using ::testing::HasSubstr;
using ::testing::Not;

TEST_F(Start, FirstStartSignsUpAndTheSecondFetchesWithTheStoredToken) {
    startAsNewPlayer();
    EXPECT_EQ(sent("api/user_create_noinfo"), Params{});
    EXPECT_TRUE(app().user.isNew);
    const std::string issued = token().value();
    const auto id = player().id();

    // The sign-up of the first start is already recorded. Unless it is forgotten here, the check
    // below that the second start signs up nobody would fail.
    network.forgetRequests();
    restart();
    EXPECT_EQ(screen(), "mainpage");
    EXPECT_EQ(network.requests("api/user_info").at(0).params.at("api_token"), issued);
    EXPECT_TRUE(network.requests("api/user_create_noinfo").empty());
    EXPECT_EQ(player().id(), id);
    // The token is a secret of the player: it must show up neither in the log nor in the copy of
    // the server's reply that is kept with the progress.
    EXPECT_THAT(console, Not(HasSubstr(issued)));
    EXPECT_FALSE(progress().user_info.contains("api_token"));
}

TEST_F(Start, WithoutAServerTheCachedReplyIsUsed) {
    startAsNewPlayer();
    const auto issued = token();
    const auto targets = player().level_targets;

    // A loopback address where the test server does not answer, so the request fails and only the
    // data kept from the first start can fill the player.
    launch.settings.SERVER_BASE_URL = "http://127.0.0.1:1";
    restart();
    EXPECT_EQ(screen(), "mainpage");
    EXPECT_EQ(token(), issued);
    EXPECT_EQ(player().level_targets, targets);
    EXPECT_EQ(network.requests("api/report_error").size(), 1u);
    EXPECT_THAT(console, HasSubstr("..User Info..  page - splash"));
}

TEST_F(Start, ARejectedTokenIsDroppedAndTheProgressStays) {
    startAsNewPlayer();
    app().appstate.api_token = "never-issued";
    progress().current_level = 7;
    // The swapped token and level 7 are in memory only until this call; the restart has to find
    // them in the saved state.
    appstate::Save(app());

    restart();
    settle();
    EXPECT_EQ(screen(), "splash");
    // The first restart meets the rejection and stops at the splash screen. The second shows that
    // the token is gone from the saved state too, not just from memory.
    restart();
    EXPECT_EQ(token(), std::nullopt);
    tapText("Play");
    settle();
    EXPECT_EQ(screen(), "mainpage");
    // Play has created another account, and the server holds level 7 for its id: progress made
    // under the rejected token moves to the new player.
    EXPECT_EQ(server().progress(std::stoll(*player().id()))->level, 7);
}

TEST_F(Start, AWrongSignatureIsRefused) {
    restart();
    // Changed in the running game only, so what it signs from here on no longer matches the
    // server's own calculation.
    app().settings.gen_config.api_salt = "another";
    tapText("Play");
    settle();
    EXPECT_EQ(screen(), "splash");
    EXPECT_EQ(token(), std::nullopt);
    EXPECT_FALSE(app().user.info);
    EXPECT_TRUE(registry().modal_mode);
}

TEST_F(Start, NoBrokenReplyCostsTheTokenThePlayerOrTheProgress) {
    startAsNewPlayer();
    progress().current_level = 9;
    appstate::Save(app());
    const auto issued = token();
    const auto targets = player().level_targets;

    // The replies go from no JSON at all, through cut-off JSON, to valid JSON with wrong types.
    // The last one is a well-formed refusal with status 503, which must count as an outage and not
    // as a rejected token.
    const std::pair<int, const char*> replies[] = {
        {200, ""},
        {200, "<html>Sign in to the Wi-Fi</html>"},
        {200, R"({"success":0,"err)"},
        {200, "[0]"},
        {200, R"({"success":"maybe"})"},
        {200, R"({"success":1})"},
        {200, R"({"success":1,"data":{"user":7,"scenarios":"none"}})"},
        {503, R"({"success":0,"error":"Down for maintenance"})"},
    };
    for (const auto& [status, body] : replies) {
        SCOPED_TRACE(body);
        // The function stays installed after this statement, so it holds its own copies of the
        // pair. It ignores the real reply and gives the broken one to whichever request is being
        // answered.
        network.tamper = [status = status, body = body](const SentRequest&, NetworkEvent,
                                                        const NetworkListener& deliver) {
            deliver({.status = status, .response = body});
        };
        // The game is not set up anew between rows, so damage done by one reply would also show in
        // the rows after it.
        restart();
        EXPECT_EQ(screen(), "mainpage");
        EXPECT_EQ(token(), issued);
        EXPECT_EQ(progress().current_level, 9);
        EXPECT_EQ(player().level_targets, targets);
    }
}

TEST_F(Start, ALateRejectionOfAnEarlierTokenSparesTheNewOne) {
    restart();
    network.hold("api/user_info");
    // Sent while there is no token, so its answer is a rejection. The hold delays that answer
    // until Play has stored a new token, which the rejection must then leave alone.
    user::getUser(app(), {}, false);
    tapText("Play");
    settle();
    network.release();
    settle();
    EXPECT_TRUE(token());
    EXPECT_EQ(screen(), "mainpage");
}

TEST_F(Start, LateRepliesAboutAnEarlierPlayerAreNotMerged) {
    startOnBlank();
    network.hold("api/sync_user");
    network.hold("api/set_notifications");
    user::silentSync(app());
    user::updateNotifications(app(), "turn", "push", false);
    settle();
    // Has to be read before the log-out, which removes the player.
    const auto earlier = player().id();

    user::logout(app());
    network.answer("api/sync_user", refused("not now"));
    user::signup(app());
    settle();
    network.release();
    settle();
    EXPECT_NE(player().id(), earlier);
    // The id is compared in two places, the stored reply and the player built from it; a late
    // merge into just one of them would make them differ.
    EXPECT_EQ(asText(progress().user_info.at("user").at("id")), player().id());
}

TEST_F(Start, ASignUpWithoutTokenOrPlayerStoresNothing) {
    // In turn: a player without a token, a token without a player, an empty token beside a player,
    // and no data. A sign-up needs both parts, and an empty token counts as none.
    for (const Json& data : {Json{{"user", {{"id", 1}}}}, Json{{"api_token", "abcdefgh"}},
                             Json{{"api_token", ""}, {"user", {{"id", 1}}}}, Json()}) {
        SCOPED_TRACE(data.dump());
        network.answer("api/user_create_noinfo", succeeded(data));
        restart();
        tapText("Play");
        settle();
        EXPECT_EQ(screen(), "splash");
        EXPECT_TRUE(sees("No response from server"));
        EXPECT_FALSE(token() || app().user.info || app().user.isNew);
        EXPECT_TRUE(progress().user_info.is_null());
        // A failed sign-up must also take down the waiting indicator.
        EXPECT_FALSE(GameUtils::ActivityIndicatorStatus(app()));
    }
}

TEST_F(Start, LogInChecksTheFormAndSwitchesToTheOtherPlayer) {
    startOnBlank();
    openForm({{"email", "ada@example.invalid"}, {"password", "p?ss>w"}});
    user::signup(app());
    settle();
    // The password is sent in an encoded form, not as it was typed.
    EXPECT_EQ(sent("api/user_login_or_create_email").at("password"), "cD9zcz53");
    const auto ada = player().id();

    user::logout(app());
    EXPECT_FALSE(token() || app().user.info);
    user::signup(app());
    settle();
    // Marks the second player, so that the last check can tell whether the log-in replaced the
    // account data or merged Ada's into it.
    player().account["facebook_id"] = "123";
    const auto stranger = token();

    // "ada@" is enough to pass the email check, which is why the second row gets as far as the
    // complaint about its two-letter password.
    for (const auto& [email, password, message] :
         {std::array{"ada", "p?ss>w", "Email is required"}, std::array{"ada@", "pw", "Enter a password"}}) {
        openForm({{"email_login", email}, {"password", password}});
        user::login(app());
        EXPECT_TRUE(sees(message)) << message;
    }
    // Both mistakes are found in the form itself, before a request is made.
    EXPECT_TRUE(network.requests("api/user_login_email").empty());

    openForm({{"email_login", "ada@example.invalid"}, {"password", "wrong"}});
    user::login(app());
    settle();
    EXPECT_NE(registry().form->at("error").as<Text>()->text, "");
    EXPECT_EQ(token(), stranger);

    bool called = false;
    openForm({{"email_login", "ada@example.invalid"}, {"password", "p?ss>w"}});
    user::login(app(), [&called] { called = true; });
    settle();
    EXPECT_TRUE(called);
    EXPECT_EQ(screen(), "mainpage");
    EXPECT_EQ(player().id(), ada);
    EXPECT_EQ(player().text("facebook_id"), "");
}

TEST_F(Start, TheLogInMessageReachesThePlayerWhateverTheOutcome) {
    startOnBlank();
    openForm({{"email", "ada@example.invalid"}, {"password", "p?ss>w"}});
    user::signup(app());
    settle();
    open("blank");

    network.answer(
        "api/user_login_email",
        {{"success", 0}, {"error", "Wrong password"}, {"data", {{"login_message", "Mind the gap"}}}});
    const auto form = openForm({{"email_login", "ada@example.invalid"}, {"password", "wrong"}});
    user::login(app());
    settle();
    EXPECT_TRUE(sees("Mind the gap"));
    EXPECT_FALSE(form->isVisible) << "nothing of the form shows through the notice";
    GameUtils::KillModal(app());
    settle();
    EXPECT_TRUE(form->isVisible);
    EXPECT_EQ(formText(app(), "error"), "Wrong password") << "the form is whole again under the notice";
    EXPECT_TRUE(sees("Wrong password"));

    // The log-in passes through the splash screen to the main page, and each screen change closes a notice.
    network.restore();
    // Passes the server's real replies through and adds a message to the log-in reply only. A
    // missing or unreadable body becomes an empty object, so adding the message cannot fail on it.
    network.tamper = [](const SentRequest& request, NetworkEvent reply, const NetworkListener& deliver) {
        if (request.action == "api/user_login_email") {
            Json envelope = parseJson(reply.response.value_or("")).value_or(Json::object());
            envelope["data"]["login_message"] = "Welcome back";
            reply.response = toJsonText(envelope);
        }
        deliver(reply);
    };
    openForm({{"email_login", "ada@example.invalid"}, {"password", "p?ss>w"}});
    user::login(app());
    // Both conditions must hold at the same moment: a notice seen on the splash screen alone could
    // still be closed by the change to the main page.
    ASSERT_TRUE(waitUntil([this] { return screen() == "mainpage" && sees("Welcome back"); }));
}

TEST_F(Start, SyncReportsTheLevelAndWaitsWhileOffline) {
    startOnBlank();
    progress().current_level = 12;
    int calls = 0;
    user::silentSync(app(), [&calls] { ++calls; });
    settle();
    EXPECT_EQ(sent("api/sync_user"),
              (Params{{"coins", "25"}, {"current_level", "12"}, {"overwrite", "0"}, {"serialized", "[  ]"}}));
    EXPECT_TRUE(player().scenarios.contains(112));

    // Offline, the second sync sends nothing and does not run its callback, so calls stays at 1
    // and one request stays recorded.
    registry().online_mode = false;
    progress().level_data[1].stars = 2;
    user::silentSync(app(), [&calls] { ++calls; });
    user::clearProgress(app());
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(network.requests("api/sync_user").size(), 1u);
    restart();
    // The note that a sync is still owed outlives both the clearing and the restart, while the
    // stars set above do not.
    EXPECT_TRUE(progress().pending_silentsync);
    EXPECT_TRUE(progress().level_data.empty());
}

TEST_F(Start, AResetReportsLevelOneAndKeepsThePlayer) {
    startOnBlank();
    progress().current_level = 12;
    progress().seen_tutorial = true;
    user::resetGame(app());
    settle();
    EXPECT_EQ(screen(), "mainpage");
    // Level 12 was never reported, and after the reset the server must hear of level 1 instead.
    EXPECT_EQ(sent("api/sync_user").at("current_level"), "1");
    EXPECT_FALSE(progress().seen_tutorial);
    EXPECT_TRUE(token());
}

} // namespace
} // namespace glyph::test
