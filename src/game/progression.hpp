#pragma once

#include "saga/levels.hpp"

// The player's place in the run of levels.

namespace glyph::game {

int currentLevel(const App& app);
/// Whether that many words found win the current level.
bool winsLevel(const App& app, int found);
/// The player record's scenario for the level, made playable, or the fallback.
LevelScenario levelScenario(App& app, int level);
/// The words to find in the level being played.
GameTarget gameTarget(App& app);

} // namespace glyph::game

namespace glyph::GameUtils {

/// The number of words that wins the current level.
int GetTarget(const App& app);
/// Goes on to the next level when `found` words win this one; stores the level and its target.
void SyncLevel(App& app, std::optional<int> found = std::nullopt);

} // namespace glyph::GameUtils
