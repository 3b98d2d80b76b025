/*
 * Answers the two leaderboard actions from live data: no scores are stored, so ranking() works out
 * a whole board from players and matches on each call. leaders() sends one page of a board with
 * the public records of those on it, while bests() goes through every board and day range and
 * keeps the caller's own entries. Both start from leadersReply(), so their replies also carry the
 * player's record and the board labels.
 */
#include "server/call.hpp"
#include "server/matches.hpp"
#include "server/players.hpp"
#include "server/schema.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace glyph::server {
namespace {

struct DayRange {
    const char* name;
    std::int64_t days;
    std::int64_t sample_factor;
};

struct Board {
    const char* name;
    const char* label;
    const char* score; // of a real player, in SQL over the columns of `standings` below
    std::int64_t best_sample;
};

constexpr std::array<DayRange, 3> ranges{{{"day", 1, 1}, {"week", 7, 4}, {"alltime", 100'000, 15}}};
constexpr std::array<Board, 3> boards{{
    {"match_wins", "Match Wins", "wins", 9},
    {"match_winnings", "Match Winnings", "winnings", 52'000},
    {"highest_level", "Highest Level", "current_level", 12},
}};
constexpr std::int64_t page_size = 50;
constexpr std::int64_t seconds_per_day = 86'400;

// Everyone with a score, best first. The samples' scores fall off with their ids; a real player wins a tie.
Json ranking(Call& call, const Board& board, const DayRange& range) {
    // A sample scores the board's best divided by its distance from the computer, in whole numbers
    // and at least 1: for weekly wins the best is 9 * 4 = 36, so ids 2, 3 and 4 get 36, 18 and 12,
    // and id 65 gets 1. The day range limits a real player's wins and winnings but not their
    // level. The score expression becomes part of the SQL text, so it must come from `boards`.
    return call.db.rows(
        fmt::format("WITH won AS (SELECT id, current_level, (SELECT count(*) FROM matches "
                    "             WHERE player_id = players.id AND finished > ?1) AS wins FROM players), "
                    "standings AS (SELECT *, wins * ?2 AS winnings FROM won) "
                    "SELECT id AS user_id, ?3 AS name, iif(id > ?4, {}, max(1, ?5 / (id - ?6))) AS score "
                    "FROM standings WHERE id != ?6 AND score > 0 ORDER BY score DESC, id <= ?4, id",
                    board.score),
        {call.now - range.days * seconds_per_day, matchWinnings(), board.name, last_sample_id,
         board.best_sample * range.sample_factor, computer_id});
}

Json leadersReply(Call& call) {
    Json reply = playerReply(call);
    for (const Board& board : boards) reply["leadertypes"][board.name] = board.label;
    return reply;
}

// A score of 0 is not ranked, so a player with no win in a day range has no entry there.
Json bests(Call& call) {
    Json reply = leadersReply(call);
    Json& bests = reply["bests"] = Json::array();
    for (const Board& board : boards)
        for (const DayRange& range : ranges)
            for (const Json& entry : ranking(call, board, range))
                if (entry.at("user_id") == call.player)
                    bests.push_back(
                        {{"name", board.name}, {"dayrange", range.name}, {"score", entry.at("score")}});
    return reply;
}

// The result refers into the table, so the table must outlive it, as the constexpr arrays do.
const auto& named(const auto& table, const std::string& name) {
    for (const auto& entry : table)
        if (entry.name == name) return entry;
    throw Refusal("There is no such leaderboard");
}

Json leaders(Call& call) {
    const Json all = ranking(call, named(boards, call.text("type")), named(ranges, call.text("dayrange")));
    // With 70 entries, offset 60 sends the last 10 and offset 200 sends an empty page.
    const std::int64_t first = std::clamp<std::int64_t>(call.number("offset", 0), 0, std::ssize(all));
    const std::int64_t end = std::min<std::int64_t>(first + page_size, std::ssize(all));

    Json reply = leadersReply(call);
    reply["leaders"] = Json(all.begin() + first, all.begin() + end);
    reply["userhash"] = Json::object();
    for (const Json& entry : reply["leaders"])
        reply["userhash"][entry.at("user_id").dump()] = publicRecord(call.db, entry.at("user_id"));
    return reply;
}

} // namespace

Actions leaderActions() {
    return {{"user_bests", Access::player, bests}, {"leaders", Access::player, leaders}};
}

} // namespace glyph::server
