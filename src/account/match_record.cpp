/*
 * Turns the JSON of a two-player match into typed records. The `fields` templates pair wire keys
 * with members, and readMatch fills the match from them, then adds the category lists, the
 * opponent, the summary and the current game. findMatch looks a match up in the player record and
 * passes it to readMatch. The result owns its values, so it doesn't follow later changes to the
 * player record.
 */
#include "account/match_record.hpp"

#include "frame/fields.hpp"

namespace glyph {

template <class Visit>
void fields(MatchChatMessage& m, Visit visit) {
    visit("user_id", m.user_id);
    visit("msg", m.msg);
    visit("created", m.created);
    visit("game_str", m.game_str);
}

/// The members that a match and each of its games have alike.
template <class Scores, class Visit>
void scoreFields(Scores& s, Visit visit) {
    visit("user_id1", s.user_id1);
    visit("user_id2", s.user_id2);
    visit("user1_winnings", s.user1_winnings);
    visit("user2_winnings", s.user2_winnings);
    visit("user1_time", s.user1_time);
    visit("user2_time", s.user2_time);
}

template <class Visit>
void fields(MatchGameSummary& g, Visit visit) {
    scoreFields(g, visit);
    visit("game_number", g.game_number);
    visit("winning_user_id", g.winning_user_id);
    visit("loser_winnings", g.loser_winnings);
    visit("phrase", g.phrase);
}

// The two category lists are left out here; readMatch fills them through readCategories, which
// drops entries without an id.
template <class Visit>
void fields(Match& m, Visit visit) {
    scoreFields(m, visit);
    visit("id", m.id);
    visit("num_games", m.num_games);
    visit("num_games_completed", m.num_games_completed);
    visit("state", m.state);
    visit("user1_avatar", m.user1_avatar);
    visit("user2_avatar", m.user2_avatar);
    visit("next_game_starting_user_id", m.next_game_starting_user_id);
    visit("bonus_coins", m.bonus_coins);
    visit("chat", m.chat);
}

template <class Visit>
void fields(MatchGame& g, Visit visit) {
    visit("id", g.id);
    visit("match_game_number", g.match_game_number);
    visit("current_user_id", g.current_user_id);
}

namespace {

/// A screen builds a row for each game.
constexpr int mostGames = 100;

/// A list with empty positions may also arrive as an object keyed by position.
std::map<int, MatchGameSummary> readSummary(const Json& table) {
    std::map<int, MatchGameSummary> games;
    // Array keys count from 0 and are moved up by one, while object keys already count from 1.
    // Both [a, null, c] and {"1": a, "3": c} give positions 1 and 3, as entries that aren't
    // objects are skipped.
    for (const auto& [key, entry] : table.items())
        if (const auto position = asInt(Json(key)); position && entry.is_object())
            readFields(entry, games[*position + (table.is_array() ? 1 : 0)]);
    return games;
}

} // namespace

std::optional<MatchRecord> readMatch(const Json& record) {
    const Json& head = member(record, "match");
    if (!head.is_object()) return std::nullopt;

    MatchRecord read;
    readFields(head, read.match);
    // Keeps a wrong count from building endless rows: 250 becomes 100, and -3 becomes 0.
    read.match.num_games = std::clamp(read.match.num_games, 0, mostGames);
    read.match.next_game_categories_unlocked = readCategories(member(head, "next_game_categories_unlocked"));
    read.match.next_game_categories_locked = readCategories(member(head, "next_game_categories_locked"));
    // Anything but an object is ignored, which leaves the default empty object in place.
    if (const Json& opponent = member(record, "opponent_user"); opponent.is_object())
        read.opponent_user = opponent;
    read.summary = readSummary(member(record, "summary"));
    readFields(member(record, "current_game"), read.current_game);
    return read;
}

std::optional<MatchRecord> findMatch(const App& app, const std::string& match_id) {
    if (!app.user.info) return std::nullopt;
    auto record = readMatch(member((*app.user.info)["matches"], match_id));
    // The key under which the match is stored stands in for an id that the match itself lacks, so
    // a match found here has the id it was asked for by.
    if (record && record->match.id.empty()) record->match.id = match_id;
    return record;
}

} // namespace glyph
