/*
 * Keeps matches and their games, and builds the records the client sees of them. No result is
 * stored: a game has only an end time, and its winnings follow from its place in the match through
 * `sample_results`. Time alone moves a match on, so settleMatches() has to run to close the
 * matches whose games have ended and to pay for them, while matchRecords() only reads.
 */
#include "server/matches.hpp"

#include "server/categories.hpp"
#include "server/players.hpp"
#include "server/schema.hpp"

#include <algorithm>

namespace glyph::server {
namespace {

struct Winnings {
    std::int64_t player = 0;
    std::int64_t opponent = 0;
};

// One result for each game of a match, in order. The player loses the second game but wins the
// match by 6400 to 4600; matchWinnings() and the leaderboards built on it rely on the player's
// total.
constexpr std::array<Winnings, games_per_match> sample_results{{{2400, 1150}, {900, 1800}, {3100, 1650}}};
constexpr std::int64_t bonus_coins = 2;
constexpr int state_under_way = 1;
constexpr int state_over = 2;

// `games` must not be above games_per_match, as first() does not allow a longer span. After two
// games the totals are 3300 and 2950.
Winnings totalAfter(std::size_t games) {
    Winnings total;
    for (const Winnings& result : std::span(sample_results).first(games)) {
        total.player += result.player;
        total.opponent += result.opponent;
    }
    return total;
}

// Each shuffle and each game moves the choice on through the categories.
Json categoryChoice(const Json& unlocked_ids, bool open, std::size_t count, std::size_t turn) {
    // The choice starts at `turn` and wraps round: from a pool of 5, turn 4 with a count of 3
    // picks the places 4, 0 and 1. Taking no more than the pool holds avoids repeats, and keeps an
    // empty pool from reaching the division by its size.
    std::vector<Category> pool;
    for (const Category& category : categories())
        if (isOpen(category, unlocked_ids) == open) pool.push_back(category);
    Json choice = Json::array();
    for (std::size_t i = 0; i < std::min(count, pool.size()); ++i)
        choice.push_back(categoryRecord(pool[(turn + i) % pool.size()]));
    return choice;
}

// A game still under way shows zero winnings and names no winner, so its result is not given away
// early.
Json gameSummary(const Json& match, const Json& game, std::size_t index, bool decided) {
    const Winnings result = decided ? sample_results.at(index) : Winnings{};
    Json summary{{"game_number", index + 1},
                 {"user_id1", match.at("user_id1")},
                 {"user1_winnings", result.player},
                 {"user2_winnings", result.opponent}};
    if (!decided) return summary;
    summary["winning_user_id"] = match.at(result.player > result.opponent ? "user_id1" : "user_id2");
    summary["loser_winnings"] = std::min(result.player, result.opponent);
    summary["phrase"] = findCategory(game.at("category_id")).phrases.at(index);
    return summary;
}

Json matchRecord(Call& call, const Json& row, const Json& unlocked_ids) {
    const Id id = row.at("id");
    // A row without the key is taken as an unfinished match.
    const bool over = row.contains("finished");
    const Json games = call.db.rows("SELECT * FROM games WHERE match_id = ? ORDER BY id", {id});
    // Only the last game can be under way, since createGame() refuses a new one until the one
    // before has ended.
    const bool playing = !over && !games.empty() && games.back().at("ends") > call.now;
    const std::size_t completed = games.size() - (playing ? 1 : 0);
    // A match with 2 shuffles and 1 game is at turn 3. The game counts from its start, so the next
    // choice has already moved on while it is played.
    const std::size_t turn = row.at("shuffles").get<std::size_t>() + games.size();

    Json record{{"opponent_user", publicRecord(call.db, row.at("opponent_id"))}, {"summary", Json::array()}};
    Json& match = record["match"] = {
        {"id", id},
        {"user_id1", call.player},
        {"user_id2", row.at("opponent_id")},
        {"num_games", games_per_match},
        {"num_games_completed", completed},
        {"state", over ? state_over : state_under_way},
        {"user1_winnings", totalAfter(completed).player},
        {"user2_winnings", totalAfter(completed).opponent},
        {"next_game_starting_user_id", call.player},
        {"bonus_coins", over ? bonus_coins : 0},
        {"chat",
         call.db.rows("SELECT user_id, msg, created FROM messages WHERE match_id = ? ORDER BY rowid", {id})},
        {"next_game_categories_unlocked", categoryChoice(unlocked_ids, true, 3, turn)},
        {"next_game_categories_locked", categoryChoice(unlocked_ids, false, 2, turn)},
    };
    if (row.contains("avatar")) match["user1_avatar"] = row["avatar"];
    if (record["opponent_user"].contains("avatar")) match["user2_avatar"] = record["opponent_user"]["avatar"];

    for (std::size_t i = 0; i < games.size(); ++i)
        record["summary"].push_back(gameSummary(match, games[i], i, i < completed));
    if (playing)
        record["current_game"] = {{"id", games.back().at("id")},
                                  {"match_game_number", games.size()},
                                  {"current_user_id", call.player}};
    return record;
}

} // namespace

std::int64_t matchWinnings() {
    return totalAfter(games_per_match).player;
}

Id addMatch(Call& call, Id opponent) {
    return call.db
        .number("INSERT INTO matches (player_id, opponent_id) VALUES (?, ?) RETURNING id",
                {call.player, opponent})
        .value();
}

Id addGame(Call& call, Id match, Id category, std::int64_t ends) {
    return call.db
        .number("INSERT INTO games (match_id, category_id, ends) VALUES (?, ?, ?) RETURNING id",
                {match, category, ends})
        .value();
}

void addMessage(Call& call, Id match, Id sender, const std::string& text) {
    call.db.run("INSERT INTO messages VALUES (?, ?, ?, ?)", {match, sender, text, call.now});
}

// The games end at the current second, so they count as completed at once. Setting `finished` here
// keeps settleMatches() from finding the match, so it pays no coins, though it does count as a win
// on the leaderboards.
void addSampleMatch(Call& call) {
    const Id match = addMatch(call, computer_id);
    for (const Category& category : categories().first(games_per_match))
        addGame(call, match, category.id, call.now);
    addMessage(call, match, computer_id, "This is a sample match. Fancy a rematch?");
    call.db.run("UPDATE matches SET finished = ? WHERE id = ?", {call.now, match});
}

// A match closes at the end of its last game, not at the time of this call: games ending at 1060,
// 1120 and 1180 give 1180 even if the player returns a day later. Only unfinished matches are
// touched, so a second call pays nothing more. Closing two at once earns 4 coins.
void settleMatches(Call& call) {
    const int closed =
        call.db.run("UPDATE matches SET finished = (SELECT max(ends) FROM games WHERE match_id = matches.id) "
                    "WHERE player_id = ? AND finished IS NULL "
                    "AND (SELECT count(*) FROM games WHERE match_id = matches.id AND ends <= ?) = ?",
                    {call.player, call.now, games_per_match});
    if (closed) earnCoins(call, closed * bonus_coins);
}

Json matchRecords(Call& call) {
    // Read once here, as the unlocked categories are the same for all of the caller's matches.
    const Json unlocked_ids = unlockedCategoryIds(call);
    Json records = Json::object();
    for (const Json& row : call.db.rows("SELECT * FROM matches WHERE player_id = ?", {call.player}))
        records[row.at("id").dump()] = matchRecord(call, row, unlocked_ids);
    return records;
}

} // namespace glyph::server
