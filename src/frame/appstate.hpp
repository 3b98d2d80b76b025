#pragma once

#include "frame/json.hpp"

#include <map>
#include <set>

namespace glyph {

struct App;

struct LevelRecord {
    int stars = 0;
    std::optional<double> score;
    bool complete = false;
    std::optional<int> saga_order;
    /// The placeholder of a paywall level that the player was let past.
    bool inactive = false;
    Json current_game;
};

/// The game progress. A reset replaces it with an empty one.
struct GameState {
    std::optional<int> current_level;
    std::optional<int> current_target;
    bool seen_tutorial = false;
    /// The most words found on the current level.
    std::optional<int> best;
    /// The last player reply, for a start without a connection; null when there is none.
    Json user_info;
    std::optional<int> coins;
    bool pending_silentsync = false;

    // The saga layer
    std::map<int, LevelRecord> level_data;
    std::vector<std::string> current_invite_ids;
    Json friends, friend_keys;
    std::optional<int> lives;
    std::optional<std::int64_t> recharge_ts; // when all lives are back

    // A turn of the wheel game
    std::optional<int> winnings, cached_winnings;
    Json spin_result, guess_result, powerups_purchased;
    std::optional<int> coins_spent;
    /// One entry for each two-player game, by its id.
    std::map<std::string, Json> games;

    // A room of the hidden-object game
    Json object_find_times, items_to_find;
    std::optional<double> time;
    std::optional<double> smokebomb_sent; // the clock reading at that moment
};

/// State of the present run, never saved.
struct RunState {
    Json current_game;
    std::set<std::string> phrases_completed;
    std::map<int, LevelRecord> level_data;
};

/// What survives a restart. Every change of it is followed by appstate::Save.
struct AppState {
    std::optional<std::string> api_token;
    std::optional<std::string> facebook_access_token;
    bool avatars_disabled = false;
    bool audio_disabled = false;
    bool music_disabled = false;
    bool vibrate_disabled = false;
    GameState game_state;
    Json last_line;
    std::optional<std::string> last_leader_type;
    std::optional<std::string> last_leader_range;
    Json hide_games;

    RunState app_state;
};

namespace appstate {

/// Loads the stored state; of a damaged one, the fields that are sound.
void Init(App& app);
/// A save that fails leaves the previous one whole and is reported.
void Save(App& app);
/// Empties the stored state, though not the one in memory, and goes to the splash screen.
void Clear(App& app);

/// The state as it is stored.
Json toJson(const AppState& state);
LevelRecord readLevelRecord(const Json& record);

} // namespace appstate
} // namespace glyph
