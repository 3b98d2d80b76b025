/*
 * Answers questions about the level path from two sources: the saved records by level, and the
 * scenario of the game being played. A missing record or game yields an empty value, so callers
 * need no check of their own. Only BumpLevelPastWall changes anything, and it saves at once.
 */
#include "saga/progress.hpp"

#include "frame/tables.hpp"

namespace glyph {
namespace saga {

LevelRecord recordOf(const App& app, int level) {
    const auto& records = app.appstate.game_state.level_data;
    const auto found = records.find(level);
    return found == records.end() ? LevelRecord{} : found->second;
}

bool isWall(App& app, int level) {
    const auto scenario = GameUtils::GetLevelScenario(app, level);
    return scenario && scenario->style == "wall";
}

LevelScenario currentScenario(const App& app) {
    const auto& game = app.globalRegistry.current_game;
    return game ? game->scenario : LevelScenario{};
}

int starsFor(App& app, double score) {
    const std::vector<double> thresholds = currentScenario(app).star_thresholds;
    int stars = 0;
    // The highest threshold reached decides: with 100, 200 and 300, a score of 250 earns 2 and one
    // of exactly 300 earns 3.
    for (int i = 0; i < count(thresholds); ++i)
        if (thresholds[i] <= score) stars = i + 1;
    return stars;
}

GameTarget nextStarTarget(App& app) {
    constexpr int mostStars = 3;
    const LevelScenario scenario = currentScenario(app);
    const LevelRecord record = scenario.saga_order ? recordOf(app, *scenario.saga_order) : LevelRecord{};
    const bool lowerIsBetter = app.game_config.target_type == "timer";
    // Without a score, the starting value is one that nearly any result beats: 9999 where a lower
    // time wins, 0 elsewhere.
    const double best = record.score.value_or(lowerIsBetter ? 9999 : 0);
    if (record.stars >= mostStars) return {mostStars, best};

    const int star = std::max(record.stars, 0) + 1;
    // The target is never easier than the best result. With one star, a second threshold of 200
    // and a best of 150 the target is 200; with a best of 230 it is 230. A star without a
    // threshold falls back to the best.
    const double points = star <= count(scenario.star_thresholds) ? scenario.star_thresholds[star - 1] : best;
    return {star, lowerIsBetter ? std::min(points, best) : std::max(points, best)};
}

} // namespace saga

namespace GameUtils {

bool HasFreebie(const App& app, const std::string& name) {
    return saga::currentScenario(app).freebies.contains(name);
}

bool HasGameSetup(const App& app, const std::string& word) {
    return saga::currentScenario(app).game_setup.contains(word);
}

std::optional<bool> BumpLevelPastWall(App& app) {
    for (int level = 1; level <= 1000; ++level) {
        // The path ends at the first level without a scenario, so levels must be numbered without
        // gaps.
        if (!GetLevelScenario(app, level)) return false;
        if (!saga::isWall(app, level) || saga::recordOf(app, level).complete) continue;
        // By its order the wall counts as attained, so that its paywall does not open again.
        app.appstate.game_state.level_data[level] = {.complete = true, .saga_order = level, .inactive = true};
        appstate::Save(app);
        return true;
    }
    return std::nullopt;
}

} // namespace GameUtils
} // namespace glyph
