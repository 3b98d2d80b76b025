/*
 * Plays through purchases, categories, matches and leaderboards on the server as a newly signed-up
 * player. The fixture keeps the user record from sign-up, and coinsGained compares the present
 * balance with it, so the expected amounts are net of what the test has done so far. Time comes
 * from the shared now, which tests move forward to have a game decided or a win grow too old for a
 * range.
 */
#include "server/served.hpp"

namespace glyph::server {
namespace {

class Play : public Served {
protected:
    int coinsGained() const { return user()["coins"].get<int>() - me["coins"].get<int>(); }
    Json record(const std::string& match) const { return user()["matches"].at(match); }
    // dump() turns the numeric id into text, which then serves both as a query value and as the
    // key in the user's matches.
    std::string newMatch() const {
        return ask("create_match", {{"mode", "computer"}})["cur_match_id"].dump();
    }

    // Runs after the Served constructor, so the server is already up. signUp() also stores the
    // token that lets the later calls act for this player.
    const Json me = signUp();
};

TEST_F(Play, APurchaseIsCreditedOnce) {
    const Query pack{{"product_id", "60psc"}, {"transaction_id", "t1"}};
    EXPECT_EQ(send("inapp_purchase", pack)["message"], Json::array({"60 coins added"}));
    // Restarting between the two requests shows that t1 is remembered in the file. The repeat is
    // accepted but adds nothing, and syncing the old balance must not undo the 60 coins.
    restart();
    ask("inapp_purchase", pack);
    ask("sync_user", {{"coins", me["coins"].dump()}});
    EXPECT_EQ(coinsGained(), 60);

    // The refused purchase and the bundle below share the id t2, so a refusal must not use up its
    // transaction.
    const Json refused = send("inapp_purchase", {{"product_id", "1000psc"}, {"transaction_id", "t2"}});
    EXPECT_EQ(refused["success"], 0);
    EXPECT_EQ(refused["message"].size(), 1);

    const Json bundle = ask("inapp_purchase", {{"product_id", "5ppcats_p"}, {"transaction_id", "t2"}});
    const std::set<int> unlocked = bundle["userdata"]["category_ids"];
    EXPECT_EQ(bundle["user"]["bundle_categories"].size(), 5);
    for (const Json& category : bundle["user"]["bundle_categories"])
        EXPECT_TRUE(unlocked.contains(category["id"]));
}

TEST_F(Play, ACategoryIsPaidForOnceAndNeverOnCredit) {
    for (const char* id : {"5", "5", "1"})
        EXPECT_EQ(ask("unlock_category", {{"category_id", id}})["categories"],
                  ask("categories")["categories"]);
    EXPECT_EQ(refusal("unlock_category", {{"category_id", "10"}}), "You do not have enough coins");
    EXPECT_EQ(refusal("unlock_category", {{"category_id", "77"}}), "Category not found");
    // Three accepted unlocks and two refusals have to cost 5 coins in total: the repeat of
    // category 5 is not charged again, and a refusal takes nothing.
    EXPECT_EQ(coinsGained(), -5);
    EXPECT_EQ(ask("user_info")["userdata"]["category_ids"], Json::array({4, 5}));
}

TEST_F(Play, AMatchRunsItsThreeGamesAndPaysOnce) {
    const std::string match = newMatch();
    const Json first_choice = record(match)["match"]["next_game_categories_unlocked"];
    ask("shuffle_categories", {{"match_id", match}});
    EXPECT_NE(record(match)["match"]["next_game_categories_unlocked"], first_choice);
    const Json locked = record(match)["match"]["next_game_categories_locked"].at(0);

    const Query next_game{{"match_id", match}, {"category_id", locked["id"].dump()}};
    for (int number = 1; number <= 3; ++number) {
        const Json game = ask("create_game", next_game)["cur_game_id"];
        EXPECT_EQ(record(match)["current_game"],
                  Json({{"id", game}, {"match_game_number", number}, {"current_user_id", me["id"]}}));
        EXPECT_FALSE(record(match)["summary"].back().contains("winning_user_id"));
        refusal("create_game", next_game);

        // No request ends a game: 60 seconds on the clock are enough for the next reading of the
        // record to show it decided. Until then a second game is refused.
        now += 60;
        const Json decided = record(match);
        EXPECT_FALSE(decided.contains("current_game"));
        EXPECT_EQ(decided["match"]["num_games_completed"], number);
        EXPECT_EQ(decided["match"]["state"] == 2, number == 3);
        EXPECT_TRUE(decided["summary"].back().contains("phrase"));
    }
    EXPECT_EQ(refusal("create_game", next_game), "That match is over");
    // The category's cost is subtracted once although the three games use the same locked
    // category, and the bonus is likewise added once.
    EXPECT_EQ(coinsGained(),
              record(match)["match"]["bonus_coins"].get<int>() - 1 - locked["cost"].get<int>());
}

TEST_F(Play, OnlyItsOwnerTouchesAMatch) {
    const std::string match = newMatch();
    const Query query{{"match_id", match}, {"message", "Hello"}, {"avatar", "3"}, {"category_id", "1"}};
    // signUp() overwrites the token, so the owner's is kept aside to return to.
    const std::string own_token = token;
    signUp();
    for (const char* action : {"create_game", "shuffle_categories", "match_send_message", "delete_match"})
        EXPECT_EQ(refusal(action, query), "Match not found");

    token = own_token;
    ask("match_send_message", query);
    // Only the owner's message may be in the chat. The clock moves only when a test moves it, so
    // the time of creation can be compared exactly.
    EXPECT_EQ(record(match)["match"]["chat"],
              Json::array({{{"user_id", me["id"]}, {"msg", "Hello"}, {"created", now.load()}}}));
    EXPECT_FALSE(ask("delete_match", query)["user"]["matches"].contains(match));
}

TEST_F(Play, LeaderboardsPageInRankOrder) {
    const Json kinds = ask("user_bests")["leadertypes"];
    ASSERT_TRUE(kinds.contains("match_wins"));
    for (const auto& [kind, label] : kinds.items()) {
        std::vector<int> scores, sizes;
        std::set<int> players;
        // The three offsets read a full page of 50, a rest of 15 and an empty page, 65 entries in
        // total.
        for (const char* offset : {"0", "50", "100"}) {
            const Json page = ask("leaders", {{"type", kind}, {"dayrange", "week"}, {"offset", offset}});
            sizes.push_back(page["leaders"].size());
            for (const Json& entry : page["leaders"]) {
                scores.push_back(entry["score"]);
                players.insert(entry["user_id"].get<int>());
                EXPECT_TRUE(page["userhash"].at(entry["user_id"].dump()).contains("username"));
            }
        }
        EXPECT_EQ(sizes, (std::vector{50, 15, 0})) << kind;
        // The set drops repeats, so equal sizes mean that no player appears twice, even across
        // pages.
        EXPECT_EQ(players.size(), scores.size()) << kind;
        EXPECT_TRUE(players.contains(me["id"])) << kind;
        // Ascending when read backwards means that scores never rise from one entry to the next;
        // ties are allowed.
        EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend())) << kind;
    }
    refusal("leaders", {{"type", "coins"}, {"dayrange", "week"}});
}

TEST_F(Play, AWinLeavesTheDayAndThenTheWeek) {
    // The clock moves four days after each round. At the start the win counts in three ranges,
    // after 4 days it has left the day, and after 8 days the week as well.
    for (const std::size_t ranges_with_a_win : {3, 2, 1}) {
        const Json bests = ask("user_bests")["bests"];
        EXPECT_EQ(std::count_if(bests.begin(), bests.end(),
                                [](const Json& best) { return best["name"] == "match_wins"; }),
                  ranges_with_a_win);
        now += 4 * 86'400;
    }
}

} // namespace
} // namespace glyph::server
