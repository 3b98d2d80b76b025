#pragma once

#include "account/category_record.hpp"

// A two-player match, read from the player record. Ids are texts, and empty when the server sent none.

namespace glyph {

struct MatchChatMessage {
    std::string user_id;
    std::string msg;
    std::optional<std::int64_t> created;
    /// Fields separated by ":", of which the second names the game that the message belongs to.
    std::optional<std::string> game_str;
};

/// One game of a match.
struct MatchGameSummary {
    int game_number = 0;
    std::string user_id1, user_id2;
    /// Absent until the game is decided.
    std::optional<std::string> winning_user_id;
    std::optional<double> user1_winnings, user2_winnings;
    std::optional<double> user1_time, user2_time;
    std::optional<double> loser_winnings;
    std::string phrase;
};

struct Match {
    std::string id;
    std::string user_id1, user_id2;
    /// From 0 to 100, whatever the server says.
    int num_games = 0;
    int num_games_completed = 0;
    int state = 0;
    std::optional<double> user1_winnings, user2_winnings;
    std::optional<double> user1_time, user2_time;
    std::optional<std::string> user1_avatar, user2_avatar;
    std::string next_game_starting_user_id;
    int bonus_coins = 0;
    std::vector<MatchChatMessage> chat;
    std::vector<CategoryRecord> next_game_categories_unlocked, next_game_categories_locked;

    bool isOver() const { return state == 2; }
};

struct MatchGame {
    std::string id;
    int match_game_number = 0;
    /// Whose turn it is.
    std::string current_user_id;
};

struct MatchRecord {
    Match match;
    /// The other player's account record; always an object.
    Json opponent_user = Json::object();
    /// By position, counted from 1; a position may be empty.
    std::map<int, MatchGameSummary> summary;
    std::optional<MatchGame> current_game;
};

/// Takes what is sound; absent when the record has no `match`.
std::optional<MatchRecord> readMatch(const Json& record);
/// The player's match of that id; absent also without a player record.
std::optional<MatchRecord> findMatch(const App& app, const std::string& match_id);

} // namespace glyph
