/*
 * Loads, saves and resets the player's lasting state as one stored table. The fields templates
 * pair each stored key with its member, and both reading and writing go through them, so a member
 * missing there is not kept. Loaded data passes through adopt, which drops values the game cannot
 * use, before it becomes the live state. Writing goes through store, which catches a failure and
 * tells the player.
 */
#include "frame/appstate.hpp"

#include "engine/services/native_widgets.hpp"
#include "frame/errors.hpp"
#include "frame/fields.hpp"
#include "frame/pages.hpp"
#include "frame/redact.hpp"
#include "frame/table_store.hpp"

namespace glyph {

// The strings are the keys in saved data; renaming one cuts older saves off from that value.
template <class Visit>
void fields(LevelRecord& s, Visit visit) {
    visit("stars", s.stars);
    visit("score", s.score);
    visit("complete", s.complete);
    visit("saga_order", s.saga_order);
    visit("inactive", s.inactive);
    visit("current_game", s.current_game);
}

template <class Visit>
void fields(GameState& s, Visit visit) {
    visit("current_level", s.current_level);
    visit("current_target", s.current_target);
    visit("seen_tutorial", s.seen_tutorial);
    visit("best", s.best);
    visit("user_info", s.user_info);
    visit("coins", s.coins);
    visit("pending_silentsync", s.pending_silentsync);
    visit("level_data", s.level_data);
    visit("current_invite_ids", s.current_invite_ids);
    visit("friends", s.friends);
    visit("friend_keys", s.friend_keys);
    visit("lives", s.lives);
    visit("recharge_ts", s.recharge_ts);
    visit("winnings", s.winnings);
    visit("cached_winnings", s.cached_winnings);
    visit("spin_result", s.spin_result);
    visit("guess_result", s.guess_result);
    visit("powerups_purchased", s.powerups_purchased);
    visit("coins_spent", s.coins_spent);
    visit("games", s.games);
    visit("object_find_times", s.object_find_times);
    visit("items_to_find", s.items_to_find);
    visit("time", s.time);
    visit("smokebomb_sent", s.smokebomb_sent);
}

// The app_state member is left out on purpose of storage: it belongs to the present run only.
template <class Visit>
void fields(AppState& s, Visit visit) {
    visit("api_token", s.api_token);
    visit("facebook_access_token", s.facebook_access_token);
    visit("avatars_disabled", s.avatars_disabled);
    visit("audio_disabled", s.audio_disabled);
    visit("music_disabled", s.music_disabled);
    visit("vibrate_disabled", s.vibrate_disabled);
    visit("game_state", s.game_state);
    visit("last_line", s.last_line);
    visit("last_leader_type", s.last_leader_type);
    visit("last_leader_range", s.last_leader_range);
    visit("hide_games", s.hide_games);
}

namespace appstate {
namespace {

constexpr const char* tableName = "appstate";

void adopt(AppState& state, const Json& stored) {
    readFields(stored, state);
    if (state.api_token == "") state.api_token.reset();
    GameState& progress = state.game_state;
    // An empty optional also compares as less than 1, and resetting it changes nothing. A stored 0
    // or -3 becomes absent, while 1 stays.
    if (progress.current_level < 1) progress.current_level.reset();
    if (progress.current_target < 1) progress.current_target.reset();
    if (!progress.user_info.is_object()) progress.user_info = Json();
}

struct Saving {
    bool failing = false;
};

/// The player is told once that saves have begun to fail, not at each of them.
void store(App& app, const Json& table) {
    const bool failed = !fxpcall(app, [&] { saveTable(app.engine.files, table, tableName); });
    // Swaps in the new outcome and returns the previous one. Fail, fail, success, fail shows the
    // alert at the first and the fourth save, since a success arms it again.
    const bool told = std::exchange(app.attached<Saving>().failing, failed);
    if (failed && !told && app.engine.services.native)
        app.engine.services.native->showAlert(
            "Progress not saved",
            "The game cannot write to its folder. Is the disk full? What was saved before is safe.", {"OK"});
}

} // namespace

void Init(App& app) {
    const auto stored = loadTable(app.engine, tableName);
    if (!stored) return;
    adopt(app.appstate, *stored);
    if (!app.appstate.hide_games.is_array()) app.appstate.hide_games = Json::array();
}

void Save(App& app) {
    // This works on the live user_info and must come before toJson, so that the written table is
    // made from the reduced copy.
    removeSecrets(app.appstate.game_state.user_info);
    store(app, toJson(app.appstate));
}

void Clear(App& app) {
    if (const auto stored = loadTable(app.engine, tableName)) {
        // The stored state is read before it is overwritten below. Memory goes back to what was
        // last saved, except that the run state and the current avatar setting are carried over.
        AppState reloaded{.app_state = std::move(app.appstate.app_state)};
        adopt(reloaded, *stored);
        reloaded.avatars_disabled = app.appstate.avatars_disabled;
        app.appstate = std::move(reloaded);
    }
    store(app, Json::object());
    // The screen changes 100 ms later rather than inside this call, so the caller finishes on the
    // present page.
    app.globalRegistry.page_timers["appstateClear"] =
        app.timers.after(100ms, [&app] { GamePages::ChangePage(app, "splash"); });
}

Json toJson(const AppState& state) {
    // The same field list serves here as for reading, which keeps the two in step.
    return writeFields(state);
}

LevelRecord readLevelRecord(const Json& record) {
    LevelRecord level;
    readFields(record, level);
    return level;
}

} // namespace appstate
} // namespace glyph
