/*
 * Exercises the account actions over signed requests, from sign-up and log-in to social links,
 * favourites and blocks. The player acted for is the one whose token the fixture holds, so
 * signUp() switches to a new player and assigning token switches to another or back again. Actions
 * that have to work go through ask, which throws when refused, and those that must fail go through
 * refusal.
 */
#include "server/served.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace glyph::server {
namespace {

namespace fs = std::filesystem;
using Account = Served;

const std::string password = "c2VjcmV0IQ=="; // "secret!"
const Query social{{"facebook_id", "100000000000001"},
                   {"facebook_name", "Sam Sample"},
                   {"facebook_access_token", "social-token"}};

TEST_F(Account, OutlivesARestartWithNoSecretInTheClear) {
    const Json me = signUp();
    ask("set_password", {{"password", password}});
    ask("user_connect_facebook", social);
    // The whole folder is read while the server is still running, so a secret left in a file
    // beside server.db would be found too. The password is looked for in the form in which it was
    // sent.
    for (const auto& file : fs::directory_iterator(options().database.parent_path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
        std::ostringstream bytes;
        bytes << std::ifstream(file.path()).rdbuf();
        for (const std::string& secret : {token, password, social.at("facebook_access_token")})
            EXPECT_EQ(bytes.view().find(secret), std::string::npos) << file;
    }

    // The token in the fixture is unchanged, so the restarted server has to recognise it from its
    // file, although the loop above did not find it there as plain text.
    restart();
    EXPECT_EQ(user()["id"], me["id"]);
    EXPECT_EQ(user()["password_set"], 1);
}

TEST_F(Account, LevelsFollowTheCurveAndStayAheadOfThePlayer) {
    const Json me = signUp();
    // The coins sent here must not replace the balance: the stored pair has to be level 70 and the
    // coins given at sign-up. The levels sent back reach 100 past the player's, 70 + 100 = 170.
    const Json levels = ask("sync_user", {{"current_level", "70"}, {"coins", "0"}})["scenarios"];
    EXPECT_THAT(server->progress(me["id"]),
                testing::Optional(testing::FieldsAre(70, me["coins"].get<int>())));
    EXPECT_EQ(levels.size(), 170);

    // Several rows sit on both sides of a step in the curve. From level 3 to 4, four-letter words
    // join and decay_speed drops from 3000 to 2800; from 9 to 10, two-letter words leave and
    // success falls from 11 to 9 while decay_speed stays at 2300.
    const struct {
        int level, success, decay_speed;
        const char* word_length;
    } cases[] = {
        {1, 3, 3000, R"(["two","three"])"},           {3, 5, 3000, R"(["two","three"])"},
        {4, 6, 2800, R"(["two","three","four"])"},    {9, 11, 2300, R"(["two","three","four"])"},
        {10, 9, 2300, R"(["three","four"])"},         {19, 13, 2000, R"(["three","four"])"},
        {40, 13, 1600, R"(["three","four","five"])"}, {170, 13, 1200, R"(["three","four","five"])"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(levels.at(std::to_string(c.level)), Json({{"saga_order", c.level},
                                                            {"success", c.success},
                                                            {"decay_speed", c.decay_speed},
                                                            {"word_length", Json::parse(c.word_length)},
                                                            {"columns", 6},
                                                            {"rows", 6}}));

    // For a very high level the reply may leave gaps. It must still hold the first level, the
    // player's own and the one 100 ahead, in fewer than 2000 entries.
    const Json far = ask("sync_user", {{"current_level", "5000000"}})["scenarios"];
    EXPECT_TRUE(far.contains("1") && far.contains("5000000") && far.contains("5000100"));
    EXPECT_LT(far.size(), 2000);
}

TEST_F(Account, LogsInByNameOrAddressOnceAPasswordIsSet) {
    const Json me = signUp();
    // No password has been set yet, so logging in by name has to be refused.
    refusal("user_login_email", {{"email", me["username"]}, {"password", ""}});
    refusal("user_login_email", {{"email", "AmberOtter"}, {"password", ""}});
    ask("set_password", {{"password", password}});
    ask("set_email", {{"email", "me@example.invalid"}});
    // With the token cleared, address() leaves api_token out, so the log-ins below rest on name
    // and password alone.
    const std::string old_token = std::exchange(token, "");

    refusal("user_login_email", {{"email", me["username"]}, {"password", "d3Jvbmc="}});
    // The address is given in a different case from the stored one and must still match. The token
    // from each log-in differs from the one given at sign-up but leads to the same player.
    for (const std::string& name : {me["username"].get<std::string>(), std::string("ME@example.invalid")}) {
        token = ask("user_login_email", {{"email", name}, {"password", password}})["api_token"];
        EXPECT_NE(token, old_token);
        EXPECT_EQ(user()["id"], me["id"]);
    }
}

TEST_F(Account, SignUpByAddressMakesOnePlayerAndGuardsIt) {
    const auto form = [](const std::string& typed) {
        return Query{{"email", "a@b.invalid"}, {"password", typed}};
    };
    EXPECT_EQ(refusal("user_login_or_create_email", form("YWI=")), "That password is too short");
    refusal("reset_password", {{"email", "a@b.invalid"}}); // the refused sign-up left nobody behind

    // One action both signs up and logs in: repeating it with the same password gives the same id,
    // and a different password is refused instead of making a second player.
    const Json id = ask("user_login_or_create_email", form(password))["user"]["id"];
    EXPECT_EQ(ask("user_login_or_create_email", form(password))["user"]["id"], id);
    refusal("user_login_or_create_email", form("d3Jvbmc="));
    EXPECT_TRUE(ask("reset_password", {{"email", "a@b.invalid"}}).contains("message"));
}

TEST_F(Account, StoresSettingsAndRefusesBadOnes) {
    const Json me = signUp();
    // Predicts the name that would go with the next id. The player takes it in the table below,
    // and the last line checks that the next sign-up is given another.
    const std::string next_name = fmt::format("Player{}", me["id"].get<int>() + 1);
    // The rows run in order on one player, so set_notifications without options has to clear the
    // push_turn stored just before it. The byte \xff is not valid UTF-8 and comes back as the
    // replacement character, with the quote and dashes kept as ordinary text.
    const struct {
        const char* action;
        Query query;
        const char* member;
        Json value;
    } cases[] = {
        {"set_username", {{"username", "a'); --\xff"}}, "username", "a'); --\uFFFD"},
        {"set_username", {{"username", next_name}}, "username", next_name},
        {"set_twitter", {{"twitter_username", "bird"}}, "twitter_username", "bird"},
        {"set_cell_number", {{"cell_number", "0123"}}, "cell_number", "0123"},
        {"set_notifications", {{"options", "push_turn"}}, "notification_options", "push_turn"},
        {"set_notifications", {}, "notification_options", ""},
        {"set_tutorial", {{"value", "1"}}, "tutorial", 1},
        {"toggle_random_matchups", {{"allow", "0"}}, "allow_random_matchups", 0},
        {"toggle_notifications", {{"allow", "0"}}, "allow_notifications", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ask(c.action, c.query)["user"][c.member], c.value) << c.action;

    // Refused in turn are a name already taken, one of two characters, an address, and one of 21
    // characters.
    for (const char* name : {"amberotter", "ab", "a@b.invalid", "123456789012345678901"})
        refusal("set_username", {{"username", name}});
    for (const char* email : {"", "nobody", "amberotter@example.invalid"})
        refusal("set_email", {{"email", email}});
    // The whole text has to be a number; 1x must not be read as 1.
    refusal("toggle_notifications", {{"allow", "1x"}});
    EXPECT_NE(signUp()["username"], next_name);
}

TEST_F(Account, SocialLinkLeadsBackToItsPlayer) {
    const Json me = signUp();
    EXPECT_EQ(ask("user_connect_facebook", social)["user"]["has_fb_token"], 1);
    const Query invited{{"to", "100000000000002,100000000000006"}};
    // Two ids go out, but only the one ending in 2 counts as a completed invite, and only one
    // friend is reported as playing.
    EXPECT_EQ(ask("log_fb_invites", invited)["user"]["completed_invites"], Json::array({"100000000000002"}));
    EXPECT_EQ(ask("facebook_friends_playing", {{"friend_fb_ids", invited.at("to")}})["friends"].size(), 1);

    signUp();
    // Neither an id without its access token nor an id with the wrong one may link the second
    // player.
    refusal("user_connect_facebook", {{"facebook_id", "100000000000001"}});
    refusal("user_connect_facebook", {{"facebook_id", "100000000000002"}, {"facebook_access_token", "x"}});
    // The matching id and token hand back the first player's account instead of linking the
    // second, so the token returned here replaces the second player's.
    token = ask("user_connect_facebook", social)["api_token"];
    EXPECT_EQ(user()["id"], me["id"]);
}

TEST_F(Account, FindsFavoursAndBlocksOthers) {
    const Json me = signUp();
    const Json other = ask("find_user_by_username", {{"username", "amberotter"}})["search_user"];
    EXPECT_EQ(ask("find_user_by_email", {{"email", "amberotter@example.invalid"}})["search_user"], other);
    EXPECT_FALSE(other.contains("email"));
    // A percent sign is a wildcard in SQL LIKE patterns; here it must not match anybody.
    refusal("find_user_by_username", {{"username", "%"}});
    EXPECT_NE(ask("get_random_user")["random_user"].at("id"), me["id"]);

    const std::string id = other["id"].dump();
    EXPECT_EQ(ask("favorite", {{"favorite_id", id}})["user"]["favorites"], Json::array({other}));
    EXPECT_EQ(ask("unfavorite", {{"favorite_id", id}})["user"]["favorites"], Json::array());
    refusal("favorite", {{"favorite_id", "9999"}});

    EXPECT_EQ(ask("block", {{"block_id", id}})["user"]["blocks"].at(0)["blockid"], other["id"]);
    refusal("create_match", {{"target_user_id", id}});
    ask("unblock", {{"block_id", id}});
    // Once unblocked, the same player can be challenged again, this time named by facebook_id, as
    // the mode says.
    ask("create_match", {{"target_user_id", other["facebook_id"]}, {"mode", "facebook_id"}});
}

} // namespace
} // namespace glyph::server
