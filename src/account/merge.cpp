/*
 * Turns a server reply, or the cached copy of one, into the player record in `app.user.info` and
 * the saved progress in `app.appstate.game_state`. Callers enter through `overwriteUser`, which
 * goes by way of a slot in `app.ops` to one of the two merges. Both turn down a reply with neither
 * player nor scenarios before they touch anything, then share `mergeRecord` and add their own
 * fields. The mode decides what is cached and saved afterwards. `setUserByAppstate` feeds the
 * cached reply through the same path.
 */
#include "account/merge.hpp"

#include "frame/device.hpp"
#include "frame/format.hpp"
#include "frame/log.hpp"
#include "frame/operations.hpp"

namespace glyph::user {
namespace {

// Either half is enough: a reply with `scenarios` as an empty list and no user still passes, and
// its merge then empties the scenarios.
bool hasSomethingToMerge(const Json& reply) {
    return carriesPlayer(reply) || member(reply, "scenarios").is_structured();
}

/// Present, but neither a list nor an object.
bool isMistypedTable(const Json& value) {
    // Null counts as absent, not as mistyped. The callers treat the two differently: an absent
    // table clears the earlier one, a mistyped one leaves it standing.
    return !value.is_null() && !value.is_structured();
}

// A value that fails here is skipped by `mergeAccount`, so the record keeps what it had. `coins`
// must read as a whole number, `id` and `username` as text; under other keys anything but null
// will do.
bool isSoundAccountValue(const std::string& key, const Json& value) {
    if (key == "coins") return asInt(value).has_value();
    if (key == "id" || key == "username") return asText(value).has_value();
    return !value.is_null();
}

// Merges key by key: what the account does not mention stays as it was, unless the player has
// changed.
void mergeAccount(PlayerInfo& info, const Json& account) {
    if (!account.is_object()) return;
    // After a log-in as someone else, nothing of the earlier player may show through. The social
    // network's token is the device's.
    if (const auto id = asText(member(account, "id")); id && info.id() && id != info.id()) {
        // The token is copied out before `info.account` is replaced. Both ids must be present to
        // count as a change of player: with 5 on record and 7 in the reply only the token
        // survives, while a reply without an id merges over player 5. A token in the reply itself
        // overwrites the kept one in the loop below.
        Json kept = Json::object();
        if (const Json& token = info["facebook_access_token"]; !token.is_null())
            kept["facebook_access_token"] = token;
        info.account = std::move(kept);
    }
    for (const auto& [key, value] : account.items())
        if (isSoundAccountValue(key, value)) info.account[key] = value;
}

/// A scenario's key and its `saga_order` stand in for each other.
std::map<int, LevelScenario> readScenarios(const Json& table) {
    std::map<int, LevelScenario> scenarios;
    for (const auto& [key, record] : table.items()) {
        if (!record.is_object()) continue;
        LevelScenario scenario = readScenario(record);
        // In an object the key "12" names level 12. In a list the keys are mere positions, so only
        // `saga_order` can name the level.
        const std::optional<int> keyed = table.is_object() ? asInt(Json(key)) : std::nullopt;
        if (!scenario.saga_order) scenario.saga_order = keyed;
        // The key goes before `saga_order`: a record under "12" with `saga_order` 14 is filed
        // under 12 and keeps its 14. A record with neither is dropped, and of two for one level
        // the later wins. `level` is a copy, so it stays readable while the scenario is moved
        // away.
        if (const auto level = keyed ? keyed : scenario.saga_order) scenarios[*level] = std::move(scenario);
    }
    return scenarios;
}

/// What both merges do alike.
PlayerInfo& mergeRecord(App& app, const Json& reply, int defaultRechargeTime) {
    if (app.debug.debug_devmode) dump(app, reply, "Server User Result");
    // The first merge creates the record; later ones change it in place, which is how values the
    // reply lacks can survive.
    PlayerInfo& info = app.user.info ? *app.user.info : app.user.info.emplace();

    // Missing `userdata`, or a list, leaves an empty object, so `info.data` can be read as one
    // afterwards. A text or number in its place changes nothing.
    if (const Json& data = member(reply, "userdata"); !isMistypedTable(data))
        info.data = data.is_object() ? data : Json::object();
    mergeAccount(info, member(reply, "user"));
    if (const Json& table = member(reply, "scenarios"); !isMistypedTable(table))
        info.scenarios = readScenarios(table);

    // Unlike the account values, these do not survive a reply without them: each falls back to its
    // default, or to what `member` gives for a missing key.
    info.recharge_time = asInt(member(reply, "recharge_time")).value_or(defaultRechargeTime);
    info.max_lives = asInt(member(reply, "max_lives")).value_or(5);
    info.last_update = adjusted_os_time(app);
    info.show_rate_banner = member(reply, "show_rate_banner");
    info.show_earn_tab = member(reply, "show_earn_tab");
    info.show_message = member(reply, "show_message");
    info.show_message_action = member(reply, "show_message_action");
    return info;
}

// Reads `app.user.info` without a check, so it may be called only after `mergeRecord` has filled
// it.
void logMerge(const App& app, MergeMode mode) {
    if (app.debug.debug_user) dump(app, app.user.info->account);
    if (mode != MergeMode::local) logLine(app, "Saving userdata");
}

/// What is broken in the reply keeps its earlier copy, so that the next offline start still works.
void cacheReply(GameState& progress, Json reply) {
    // Reads the earlier cache, so it has to run before the last line moves the new reply over it.
    // With nothing cached under the key, the reply stays as it came.
    const auto keepEarlier = [&](const char* key) {
        if (const Json& earlier = member(progress.user_info, key); !earlier.is_null()) reply[key] = earlier;
    };
    if (!carriesPlayer(reply)) keepEarlier("user");
    for (const char* key : {"userdata", "scenarios"})
        if (isMistypedTable(member(reply, key))) keepEarlier(key);
    progress.user_info = std::move(reply);
}

// Must follow `mergeRecord`, whose account merge could otherwise write over the values set here.
void mergeFriends(PlayerInfo& info, GameState& progress, const Json& reply) {
    for (const char* key : {"completed_invites", "interstitial_url"})
        if (const Json& value = member(reply, key); !value.is_null()) info.account[key] = value;
    const Json& friends = member(reply, "friends");
    // The friends are replaced, not merged: a reply without them empties both the account's list
    // and the saved one.
    progress.friends = info.account["friends"] = friends.is_structured() ? friends : Json::array();
    if (progress.friend_keys.is_null()) progress.friend_keys = Json::object();
}

} // namespace

bool carriesPlayer(const Json& reply) {
    return member(reply, "user").is_object();
}

// The slot decides which merge runs, so code that calls this gets the game's merge once
// `installGameDefinitions` has run.
bool overwriteUser(App& app, const Json& reply, MergeMode mode) {
    return app.ops->overwriteUser(app, reply, mode);
}

bool gameMerge(App& app, const Json& reply, MergeMode mode) {
    if (!hasSomethingToMerge(reply)) return false;
    PlayerInfo& info = mergeRecord(app, reply, 30);
    // Rebuilt from nothing, so a level that the new scenarios no longer hold loses its target too.
    // A scenario filed under 12 with `saga_order` 14 sets the target of 14.
    info.level_targets.clear();
    for (const auto& [level, scenario] : info.scenarios)
        if (scenario.success) info.level_targets[scenario.saga_order.value_or(level)] = *scenario.success;
    info.lives = asInt(member(reply, "lives")).value_or(5);
    info.initial_target = asInt(member(reply, "initial_target")).value_or(5);
    info.fail_ad_percent = asNumber(member(reply, "fail_ad_percent")).value_or(30);

    GameState& progress = app.appstate.game_state;
    // Only a player without a current target gets the initial one; a later merge does not reset
    // it.
    if (!progress.current_target) progress.current_target = info.initial_target;
    logMerge(app, mode);
    // Here `local_refresh` stops before the cache and the save, while `local` goes on to both.
    if (mode == MergeMode::local_refresh) return true;
    cacheReply(progress, reply);
    appstate::Save(app);
    return true;
}

bool frameworkMerge(App& app, const Json& reply, MergeMode mode) {
    if (!hasSomethingToMerge(reply)) return false;
    PlayerInfo& info = mergeRecord(app, reply, 900);
    GameState& progress = app.appstate.game_state;
    mergeFriends(info, progress, reply);
    if (!progress.lives) progress.lives = asInt(member(reply, "lives_default")).value_or(5);
    // The level list is a text inside `userdata`, so `mergeRecord` must have filled `info.data`
    // first. Only `api_hard` brings the server's levels into the saved ones.
    if (mode == MergeMode::api_hard) setLevelDataFromApi(app, asText(member(info.data, "level_data")));
    logMerge(app, mode);
    // A `local` merge leaves the saved coins and the cached reply alone, so an older cached
    // balance does not replace the one on the device.
    if (mode != MergeMode::local) {
        if (info.coins()) progress.coins = info.coins();
        cacheReply(progress, reply);
    }
    if (mode != MergeMode::local_refresh) appstate::Save(app);
    return true;
}

bool setUserByAppstate(App& app) {
    // A copy, because `gameMerge` writes `user_info` anew in this mode while it still holds the
    // reply by reference.
    const Json cached = app.appstate.game_state.user_info;
    return overwriteUser(app, cached, MergeMode::local);
}

void setLevelDataFromApi(App& app, const std::optional<std::string>& text) {
    // Absent text and text that does not parse both end as a null value instead of stopping the
    // merge.
    const Json list = parseJson(text.value_or("")).value_or(Json());
    for (const Json& entry : elements(list)) {
        const LevelRecord sent = appstate::readLevelRecord(entry);
        if (!sent.saga_order) continue;
        // `try_emplace` leaves an existing record untouched and returns it, so only a level new to
        // the device is taken over whole. An entry without `saga_order` has no place and is
        // skipped.
        const auto [place, isNew] = app.appstate.game_state.level_data.try_emplace(*sent.saga_order, sent);
        LevelRecord& kept = place->second;
        if (isNew) continue;
        // Whether a high or a low score is the better depends on the game, so the stars decide.
        if (sent.stars > kept.stars || !kept.score) kept.score = sent.score ? sent.score : kept.score;
        // The stars are raised only after the score was decided by comparing them; the other way
        // round, the server's stars could never be higher. Kept 2 stars with 900 and sent 3 with
        // 700 gives 3 stars and 700; sent 2 stars with 950 leaves 900.
        kept.stars = std::max(kept.stars, sent.stars);
        kept.complete = kept.complete || sent.complete;
    }
}

RecordObject construct(const App& app) {
    return {app, RecordDatabase::user, {.tablename = "user_data", .idname = "rowid"}};
}

} // namespace glyph::user
