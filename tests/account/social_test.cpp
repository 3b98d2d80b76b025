/*
 * Covers the link to the social network: log in, friends and pictures. Some tests use the
 * simulated service and tap its dialog, others put ScriptedSocial in its place to fix the answers
 * and record the order of calls. FacebookUtils::Action starts the chain of log in, request for
 * "me" and connection to the server, and what it leaves behind is read from the player record, the
 * requests and the activity indicator.
 */
#include "account/account_test.hpp"
#include "account/facebook_utils.hpp"
#include "account/pictures.hpp"
#include "account/social_actions.hpp"
#include "kit/activity.hpp"

namespace glyph::test {
namespace {

using Type = SocialEvent::Type;

/// Logs in at once, answers every request alike, and notes what it was asked.
struct ScriptedSocial : Social {
    explicit ScriptedSocial(Timers& clock) : timers(clock) {}

    void login(const std::string&, SocialListener heard,
               const std::vector<std::string>& permissions) override {
        // Kept before report is called, because report copies the listener of the moment into its
        // timer.
        listener = std::move(heard);
        report(fmt::format("login({})", fmt::join(permissions, ",")),
               {Type::session, phase, "social-secret"});
    }
    void request(const std::string& path, const std::string&, const SocialParams&) override {
        report(path, result);
    }
    void showDialog(const std::string& name, const SocialParams&) override { report(name, {Type::dialog}); }
    void logout() override { report("logout", {Type::session, SocialEvent::Phase::logout}); }

    void report(const std::string& call, const SocialEvent& event) {
        calls += call + " ";
        // The event arrives from a timer and not inside the call, so the caller has finished its
        // own work first. Listener and event are copied, since a later log in may replace the
        // listener before the timer runs.
        timers.after(0ms, [heard = listener, event] { heard(event); });
    }

    Timers& timers;
    SocialListener listener;
    SocialEvent::Phase phase = SocialEvent::Phase::login;
    SocialEvent result;
    std::string calls;
};

class SocialLogin : public AccountTest {
protected:
    void link(const char* button = "Log in") {
        // The callback counts only completed links. A cancelled dialog must leave the count as it
        // was.
        FacebookUtils::Action(app(), "me", {.callback = [this] { ++completions; }});
        settle();
        tapText(button);
        settle();
    }
    ScriptedSocial& script() {
        // The service entry shares ownership, so the returned reference holds until the next call
        // of script puts another in its place.
        const auto social = std::make_shared<ScriptedSocial>(app().timers);
        app().engine.services.social = social;
        return *social;
    }
    bool busy() { return GameUtils::ActivityIndicatorStatus(app()); }

    int completions = 0;
};

TEST_F(SocialLogin, LinksTheAccountAndListsTheFriends) {
    startOnBlank({"userlist"});
    app().debug.debug_facebook = app().debug.debug_api_urls = app().debug.debug_user = true;
    // Without a linked account there is no one whose friends could be asked for, and the call says
    // so by returning false.
    EXPECT_FALSE(user::getFacebookFriends(app()));
    link("Cancel");
    EXPECT_FALSE(busy());

    const auto issued = token();
    link();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(player().text("facebook_id"), "100000000000001");
    // Linking adds to the player at hand: the session token stays the same, so no other account
    // has taken over.
    EXPECT_EQ(token(), issued);

    EXPECT_TRUE(user::getFacebookFriends(app()));
    settle();
    EXPECT_EQ(screen(), "userlist");
    // The three friends named in the request come back as users. The one with the id ending in 5
    // isn't asked about and is listed apart.
    EXPECT_EQ(params().users.size(), 3u);
    EXPECT_EQ(params().extra_users.at(0).at("fb_id"), "100000000000005");
    EXPECT_EQ(sent("api/facebook_friends_playing").at("friend_fb_ids"),
              "100000000000002,100000000000003,100000000000004");
    EXPECT_THAT(console, ::testing::Not(::testing::HasSubstr("simulated-token")));
}

TEST_F(SocialLogin, AnExpiredTokenLeadsToOneNewLogIn) {
    startOnBlank();
    link();
    // Copied before the clock moves on, as the second link overwrites it in the player record.
    const std::string expired = player().text("facebook_access_token");
    wait(61min);
    link();
    EXPECT_EQ(completions, 2);
    EXPECT_NE(sent("api/user_connect_facebook").at("facebook_access_token"), expired);
    EXPECT_EQ(player().text("facebook_id"), "100000000000001");
    EXPECT_FALSE(busy());
}

TEST_F(SocialLogin, OnlyATokenFailureIsRetriedAndOnlyOnce) {
    startOnBlank();
    // A retry logs out, logs in again with the email permission and repeats the request. It fails
    // in the same way, and the list ends there, which shows that no third attempt follows.
    const char* retried = "login() me logout login(email) me ";
    // Code 190 counts even as text and without the error flag, and the flag alone is enough even
    // beside a good id. Another code, a page of HTML or an id that is no number or text ends the
    // action at once.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {R"({"error": {"code": "190"}})", false, retried},
        {R"({"id": "5"})", true, retried},
        {R"({"error": {"code": 100}})", false, "login() me "},
        {"<html>", false, "login() me "},
        {R"({"id": {}})", false, "login() me "},
    };
    for (const auto& [response, isError, calls] : cases) {
        ScriptedSocial& social = script();
        social.result = {.type = Type::request, .response = response, .isError = isError};
        FacebookUtils::Action(app(), "me");
        settle();
        EXPECT_EQ(social.calls, calls) << response;
        EXPECT_FALSE(busy());
    }
    // Not even the id "5" is passed to the server, because its reply was marked as an error.
    EXPECT_TRUE(network.requests("api/user_connect_facebook").empty());
}

TEST_F(SocialLogin, AFailedLogInRestartsFromItsCloseCross) {
    startOnBlank();
    script().phase = SocialEvent::Phase::loginFailed;
    FacebookUtils::Action(app(), "me");
    wait(1500ms);
    EXPECT_FALSE(busy());
    tapImage("images/core/menu_pages/menu_popup_close.png");
    wait(1s);
    EXPECT_EQ(screen(), "mainpage");
}

TEST(SocialId, KeepsEveryDigitAndNothingElse) {
    // The first id is 2^53 + 1, which a double would round, and the second is 2^64 + 1, too large
    // for a 64-bit integer, so neither may pass through such a type. Exponents are written out in
    // full. Text that isn't a number gives nothing, which matters because the id becomes part of a
    // picture's file name.
    const std::pair<Json, std::optional<std::string>> cases[] = {
        {9007199254740993, "9007199254740993"},
        {" 18446744073709551617 ", "18446744073709551617"},
        {1e15, "1000000000000000"},
        {"1e3", "1000"},
        {"../appstate", std::nullopt},
        {"", std::nullopt},
        {Json::array({1}), std::nullopt},
        {1e300, std::nullopt},
    };
    for (const auto& [id, text] : cases) EXPECT_EQ(socialIdText(id), text) << id;
}

TEST_F(SocialLogin, APictureIsDownloadedOnceAndTakesItsPlaceholdersPlace) {
    startOnBlank();
    // Two entries lead to the same id 12, since fb_id goes before facebook_id, and the other two
    // give no id. That is why a single request is expected below.
    const Json friends =
        R"([{"fb_id": 12, "facebook_id": 99}, {"facebook_id": "12"}, {"fb_id": "../x"}, 3])"_json;
    EXPECT_TRUE(user::getFacebookIcons(app(), friends).empty());
    const auto avatar = registry().current_page->insert(app().display.newGroup());
    const auto placeholder = avatar->insert(app().display.newRect(30, 40, 53, 53));
    const auto frame = avatar->insert(app().display.newRect(30, 40, 60, 60));
    // The file name ties the placeholder to the download; the list of needed icons is where the
    // finished picture finds it.
    placeholder->attached<AwaitedPicture>().fb_imagename = "usericon_12.jpg";
    registry().fb_icons_needed.push_back(placeholder);
    settle();

    // The reference turns empty when its object is removed. The picture then stands at index 0,
    // still beneath the frame, and has the placeholder's width of 53.
    EXPECT_FALSE(placeholder);
    EXPECT_EQ(avatar->child(0).as<Image>()->picture->file, "usericon_12.jpg");
    EXPECT_NEAR(avatar->child(0)->contentWidth(), 53, 0.01);
    EXPECT_EQ(avatar->child(1), frame);
    EXPECT_EQ(network.requests().size(), 1u);

    int cached = 0;
    network.offline = true;
    // A stored picture is now and then passed over by chance, as if it were due for renewal. Over
    // 300 calls this has to happen at least once but in fewer than 25, so the bounds leave room
    // for luck on both sides.
    for (int i = 0; i < 300; ++i)
        cached += static_cast<int>(user::getFacebookIcons(app(), friends).count("12"));
    EXPECT_THAT(cached, ::testing::AllOf(::testing::Gt(275), ::testing::Lt(300)));
}

} // namespace
} // namespace glyph::test
