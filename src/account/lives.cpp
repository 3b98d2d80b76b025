/*
 * Keeps count of lives and of progress through the levels. The device's state holds `lives` and
 * `recharge_ts`, the time when all lives will be back, while the player record has a count and a
 * refill time of its own. updateLifeInfo calls the refill held in the operations table.
 * gameLifeRefill serves both counts, whereas frameworkLifeRefill works on the device's alone and
 * saves it.
 */
#include "account/lives.hpp"

#include "frame/device.hpp"
#include "frame/log.hpp"
#include "frame/operations.hpp"
#include "frame/redact.hpp"

namespace glyph::user {
namespace {

struct LifeRules {
    int max_lives;
    std::int64_t recharge_time;
};

// Without a player record the defaults of PlayerInfo apply. Negative values become 0, and livesAt
// reads a recharge time of 0 as an instant refill.
LifeRules lifeRules(const App& app) {
    const PlayerInfo defaults;
    const PlayerInfo& info = app.user.info ? *app.user.info : defaults;
    return {std::max(info.max_lives, 0), std::max(info.recharge_time, 0)};
}

/// How many lives there are while all of them are due back at `fullAt`.
int livesAt(const LifeRules& rules, std::int64_t fullAt, std::int64_t now) {
    if (fullAt <= now || rules.recharge_time == 0) return rules.max_lives;
    // Rounds up, so a life is missing until its whole interval has passed. With 5 lives at most,
    // 600 per life and 1000 still to go, (1000 + 599) / 600 gives 2 missing and 3 left.
    const std::int64_t missing = (fullAt - now + rules.recharge_time - 1) / rules.recharge_time;
    return static_cast<int>(std::max<std::int64_t>(rules.max_lives - missing, 0));
}

/// The device's count follows its refill time, and never downwards. It can always be worked out
/// again, so it need not be saved.
void rechargeDeviceLives(App& app) {
    const LifeRules rules = lifeRules(app);
    GameState& progress = app.appstate.game_state;
    if (!progress.lives) return;
    // Without a refill time, a player who has no lives would wait for ever.
    if (*progress.lives <= 0 && !progress.recharge_ts)
        progress.recharge_ts = os_time(app) + rules.max_lives * rules.recharge_time;
    if (progress.recharge_ts)
        progress.lives = std::max(*progress.lives, livesAt(rules, *progress.recharge_ts, os_time(app)));
    if (*progress.lives >= rules.max_lives) progress.recharge_ts.reset();
}

void logState(const App& app) {
    // The secrets are removed from local values, so the state and the record themselves keep them.
    Json state = appstate::toJson(app.appstate);
    Json record = app.user.info ? app.user.info->account : Json();
    removeSecrets(state);
    removeSecrets(record);
    dump(app, record);
    dump(app, state);
    dump(app, member(state, "game_state"));
}

void logRefillTime(const App& app, std::string_view label) {
    const auto& time = app.appstate.game_state.recharge_ts;
    dump(app, time ? Json(*time) : Json(), label);
}

} // namespace

bool updateLifeInfo(App& app) {
    return app.ops->updateLifeInfo(app);
}

bool gameLifeRefill(App& app) {
    logState(app);
    // Taken before the recharge, which may fill the count and so hide that the player was short.
    const std::optional<int> before = app.appstate.game_state.lives;
    rechargeDeviceLives(app);
    if (!app.user.info) return false;

    PlayerInfo& info = *app.user.info;
    const bool wasShort = before.value_or(info.max_lives) < info.max_lives;
    // The record is refilled all at once, when its time has passed or was never set; until then it
    // is left alone.
    if (wasShort && info.recharge_ts > os_time(app)) return false;
    info.recharge_ts.reset();
    if (wasShort) info.lives = info.max_lives;
    return wasShort;
}

bool frameworkLifeRefill(App& app) {
    const LifeRules rules = lifeRules(app);
    GameState& progress = app.appstate.game_state;
    const int before = progress.lives.value_or(rules.max_lives);
    // A negative count is taken as full, yet `before` keeps it, so the result still reports a
    // refill.
    progress.lives = before < 0 ? rules.max_lives : before;
    // Worked out afresh from the refill time, so the count may also fall here. A missing time
    // counts as long past and gives full lives.
    if (*progress.lives < rules.max_lives)
        progress.lives = livesAt(rules, progress.recharge_ts.value_or(0), os_time(app));
    const bool full = *progress.lives >= rules.max_lives;
    if (full) progress.recharge_ts.reset();
    appstate::Save(app);
    return full && before < rules.max_lives;
}

void dockLife(App& app) {
    logRefillTime(app, "DOCKING LIFE");
    // Lives already due are credited before one is taken.
    updateLifeInfo(app);
    const LifeRules rules = lifeRules(app);
    GameState& progress = app.appstate.game_state;
    progress.lives = std::max(progress.lives.value_or(rules.max_lives) - 1, 0);
    // Each life lost adds one interval to the later of now and the old refill time. With 600 per
    // life, a loss at 1000 sets 1600, and another at 1100 sets 2200.
    progress.recharge_ts = std::max(progress.recharge_ts.value_or(0), os_time(app)) + rules.recharge_time;
    logRefillTime(app, "DOCKING LIFE_ts");
}

int currentAttainedLevel(const App& app) {
    int best = 0;
    // The saga order, where present, stands in for the level number. With 3 and 7 completed the
    // result is 8; with none it is 1.
    for (const auto& [level, record] : app.appstate.game_state.level_data)
        if (record.complete) best = std::max(best, record.saga_order.value_or(level));
    return best + 1;
}

int lastPaywall(const App& app) {
    if (!app.user.info) return 0;
    const auto& scenarios = app.user.info->scenarios;
    int last = 0;
    for (const auto& [level, record] : app.appstate.game_state.level_data) {
        dump(app, {{"saga_order", level}, {"stars", record.stars}, {"complete", record.complete}});
        // A wall counts by its level number, whether completed or not. The check with `contains`
        // comes first because `at` throws for an unknown level.
        if (scenarios.contains(level) && scenarios.at(level).style == "wall") last = std::max(last, level);
    }
    return last;
}

int getCurrentWinnings(const App& app) {
    return app.appstate.game_state.cached_winnings.value_or(0);
}

} // namespace glyph::user
