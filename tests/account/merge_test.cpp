/*
 * Feeds player and match records, sound and broken, through the code that reads and merges them. A
 * reply goes into overwriteUser, which fills the player record, the cached copy in the progress
 * and, for some values, the progress itself. The tests then check which side won. The last test
 * turns to the local record base and its bound values.
 */
#include "account/merge.hpp"

#include "account/account_test.hpp"
#include "account/match_record.hpp"
#include "account/module.hpp"
#include "account/sync.hpp"

namespace glyph::test {
namespace {

using Merge = AccountTest;

TEST_F(Merge, DefaultsApplyOnlyToWhatIsMissingAndOldKeysStay) {
    start();
    EXPECT_FALSE(user::setUserByAppstate(app()));
    // Zero and the text "0" are values and must not be replaced by defaults. Scenario 2 has no
    // saga_order, so its key serves as the level, and its text "9" is read as a number. Scenario 3
    // is no object and "x" gives no level, so neither yields a target.
    user::overwriteUser(app(),
                        R"({"user": {"id": 1, "nickname": "x"}, "show_earn_tab": true, "fail_ad_percent": 0,
        "lives": "0", "initial_target": 4,
        "scenarios": {"1": {"saga_order": 1, "success": 8}, "2": {"success": "9"}, "3": 7, "x": {}}})"_json);
    EXPECT_EQ(player().level_targets, (std::map<int, int>{{1, 8}, {2, 9}}));
    EXPECT_EQ(player().fail_ad_percent, 0);
    EXPECT_EQ(player().lives, 0);

    // A refresh that holds only the user falls back to defaults for everything outside that
    // member, while inside it the old nickname stays because the new one doesn't mention it.
    user::overwriteUser(app(), R"({"user": {"id": "1"}})"_json, MergeMode::local_refresh);
    EXPECT_EQ(player().text("nickname"), "x");
    EXPECT_TRUE(player().show_earn_tab.is_null());
    EXPECT_TRUE(player().scenarios.empty());
    EXPECT_EQ(std::tuple(player().recharge_time, player().max_lives, player().lives, player().initial_target,
                         player().fail_ad_percent),
              std::tuple(30, 5, 5, 5, 30.0));
    EXPECT_EQ(progress().current_target, 4);

    // The refresh had put the player's target back to the default 5. After the new start it is 4
    // again, as in the first reply.
    start();
    EXPECT_TRUE(user::setUserByAppstate(app()));
    EXPECT_EQ(player().initial_target, 4);
}

TEST_F(Merge, AMistypedMemberCostsNeitherTheRecordNorTheCacheNorTheProgress) {
    startAsNewPlayer();
    progress().current_level = 8;
    progress().level_data[3] = {.stars = 2, .complete = true};
    const Json good = progress().user_info;
    // The cached record is left out because the merge may rewrite it. Everything else in the saved
    // state has to stay equal.
    const auto saved = [this] {
        Json state = appstate::toJson(app().appstate);
        state["game_state"].erase("user_info");
        return state;
    };
    const Json before = saved();

    // A text, a number far outside the range of an integer, and a boolean, each put in place of
    // one member at a time.
    for (const Json& junk : {Json("junk"), Json(-1e300), Json(true)}) {
        for (const char* path :
             {"/user", "/userdata", "/scenarios", "/scenarios/2", "/scenarios/2/saga_order", "/user/coins",
              "/max_lives", "/initial_target", "/fail_ad_percent"}) {
            SCOPED_TRACE(path + junk.dump());
            Json reply = good;
            reply[Json::json_pointer(path)] = junk;
            // The good record goes in first, so every round starts alike and damage from one path
            // can't hide in the next.
            user::overwriteUser(app(), good);
            user::overwriteUser(app(), reply, MergeMode::api_hard);
            EXPECT_EQ(saved(), before);
            EXPECT_EQ(player().coins(), 25);
            // Even when the whole scenarios member is junk, the targets and the cached scenarios
            // of the good record survive.
            EXPECT_EQ(player().level_targets.at(1), 3);
            EXPECT_TRUE(user::carriesPlayer(progress().user_info));
            EXPECT_TRUE(progress().user_info["scenarios"].contains("1"));
        }
        // Junk in place of the whole reply is refused outright and reported by the return value.
        EXPECT_FALSE(user::overwriteUser(app(), junk));
    }
}

TEST_F(Merge, TheFrameworkKeepsLivesCoinsAndLevelRecordsAndNeverMakesThemWorse) {
    startOnBlank();
    account::install(app());
    // Level 1 is better here and level 2 is better in the reply, so the merge has to choose for
    // each level and not for the list as a whole. The reply carries its list as JSON text, with a
    // bare 5 in it that must be skipped.
    progress().level_data = {{1, {.stars = 3, .score = 20, .complete = true}},
                             {2, {.stars = 1, .score = 90}}};
    const Json levels = R"([{"saga_order": "1", "stars": 0, "score": 99, "complete": 0}, 5,
        {"saga_order": 2, "stars": 2, "score": 40, "complete": 1}, {"saga_order": 3, "stars": 1}])"_json;
    user::overwriteUser(
        app(),
        {{"user", {{"coins", "7"}}}, {"lives_default", 2}, {"userdata", {{"level_data", levels.dump()}}}},
        MergeMode::api_hard);
    EXPECT_EQ(std::tuple(player().recharge_time, progress().lives, progress().coins), std::tuple(900, 2, 7));

    // An online mode not yet known counts as offline, so the sync stays silent until it is set to
    // true.
    registry().online_mode.reset();
    user::silentSync(app());
    EXPECT_TRUE(network.requests("api/sync_user").empty());
    registry().online_mode = true;
    user::silentSync(app());
    settle();
    EXPECT_FALSE(sent("api/sync_user").contains("current_level"));
    // Level 1 keeps 20 over 99, level 2 takes 40 over 90, and the more stars win. Level 3 goes out
    // without a score: a zero in its place would pass for the lowest time and could never be
    // beaten.
    EXPECT_EQ(Json::parse(sent("api/sync_user").at("level_data")),
              R"([{"saga_order": 1, "stars": 3, "score": 20, "complete": 1},
                  {"saga_order": 2, "stars": 2, "score": 40, "complete": 1},
                  {"saga_order": 3, "stars": 1, "complete": 0}])"_json);
    // The answer to the sync is merged as well, and must not add or lose a level.
    EXPECT_EQ(progress().level_data.size(), 3u);
}

TEST_F(Merge, MatchesAndCategoriesAreReadAsFarAsTheyAreSound) {
    startAsNewPlayer();
    const MatchRecord sample = findMatch(app(), "1").value();
    EXPECT_TRUE(sample.match.isOver());
    // The summary is keyed by the number of the game, counted from 1, and not by its place in the
    // list.
    EXPECT_EQ(sample.summary.at(3).winning_user_id, player().id());
    EXPECT_FALSE(sample.current_game || findMatch(app(), "2"));

    std::string unlocked;
    for (const CategoryRecord& category : readCategories(player()["categories"]))
        if (is_unlocked(app(), category)) unlocked += category.id;
    EXPECT_EQ(unlocked, "1234");

    // One broken part costs only itself. The huge number of games is cut to 100, the chat keeps
    // its one object, and the category without an id is dropped. The null in the summary still
    // takes up number 1, so the entry after it is found under 2.
    const MatchRecord broken =
        readMatch(R"({"match": {"id": 4, "num_games": 1e8, "state": [], "chat": [1, {"msg": "hi"}],
        "next_game_categories_locked": [{"name": "no id"}, {"id": 7, "cost": "5"}]},
        "opponent_user": 3, "summary": [null, {"user1_time": "12"}], "current_game": "x"})"_json)
            .value();
    EXPECT_EQ(broken.match.num_games, 100);
    EXPECT_EQ(broken.match.chat.size(), 1u);
    EXPECT_EQ(broken.match.next_game_categories_locked.at(0).cost, 5);
    EXPECT_EQ(broken.summary.size(), 1u);
    EXPECT_EQ(broken.summary.at(2).user1_time, 12);
    EXPECT_FALSE(broken.current_game);
}

TEST_F(Merge, TheRecordBaseBindsItsValuesAndClosesAfterAFailure) {
    start();
    // Building the object creates no file. The lookup then fails for want of a table, and the
    // connection it opened has to be closed again even though an exception leaves the call.
    RecordObject record = user::construct(app());
    EXPECT_FALSE(std::filesystem::exists(dbBase::user_path(app())));
    EXPECT_THROW(record.getById(record.table, 1), Error);
    EXPECT_FALSE(record.isConnected());

    // Both kinds of quote would end a text pasted into the statement. Bound to a question mark
    // they are plain data, and the null bound beside them leaves its column out of the row that is
    // read back.
    const std::string awkward = "x' OR \"1\"='1";
    record.query("CREATE TABLE user_data (name TEXT, score REAL, note TEXT)");
    record.query("INSERT INTO user_data VALUES ('plain', 1, ''), (?, ?, ?)", {awkward, 2.5, nullptr});
    EXPECT_EQ(record.getById({"user_data", "name"}, awkward).value(),
              (Json{{"name", awkward}, {"score", 2.5}}));
    // The default table looks rows up by number, and the plain row was inserted first.
    EXPECT_EQ(record.getById(record.table, 1).value()["name"], "plain");
    EXPECT_FALSE(record.getById({"user_data", "name"}, "' OR ''='"));
    EXPECT_EQ(dbBase::user_path(app()).filename(), "quillstorm_user.db");
}

} // namespace
} // namespace glyph::test
