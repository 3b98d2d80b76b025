/*
 * Keeps the player's level, its target and the best failed attempt in the saved app state. The
 * player record may supply scenarios and targets per level; without an entry the rules' fallback
 * is used.
 */
#include "game/progression.hpp"

#include "game/rules/level_rules.hpp"

namespace glyph {

int game::currentLevel(const App& app) {
    return app.appstate.game_state.current_level.value_or(1);
}

bool game::winsLevel(const App& app, int found) {
    // The stored target goes before the computed one, and reaching it exactly wins.
    return found >= app.appstate.game_state.current_target.value_or(GameUtils::GetTarget(app));
}

LevelScenario game::levelScenario(App& app, int level) {
    if (!app.user.info || !app.user.info->scenarios.contains(level)) return playableScenario(level);
    return playableScenario(level, app.user.info->scenarios.at(level));
}

GameTarget game::gameTarget(App& app) {
    const auto& current = app.globalRegistry.current_game;
    if (!current) throw Error("no level is being played");
    return {.points = static_cast<double>(current->scenario.success.value_or(0))};
}

int GameUtils::GetTarget(const App& app) {
    const int level = game::currentLevel(app);
    if (!app.user.info || !app.user.info->level_targets.contains(level))
        return wordsToFind(level, std::nullopt);
    return wordsToFind(level, app.user.info->level_targets.at(level));
}

void GameUtils::SyncLevel(App& app, std::optional<int> found) {
    GameState& progress = app.appstate.game_state;
    // Judged before the level and target change, since winsLevel reads them. With level 4 and
    // target 8, finding 8 stores level 5.
    const bool won = found && game::winsLevel(app, *found);
    progress.current_level = game::currentLevel(app) + (won ? 1 : 0);
    // Must follow the new level, from which GetTarget works.
    progress.current_target = GetTarget(app);
    // A win clears the best for the next level; without `found` it stays as it is.
    if (won)
        progress.best.reset();
    else if (found)
        progress.best = std::max(*found, progress.best.value_or(0));
    appstate::Save(app);
}

} // namespace glyph
