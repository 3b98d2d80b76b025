#pragma once

#include "saga/levels.hpp"

// The player's way along the level path: records, walls, stars and targets.

namespace glyph {
namespace saga {

/// Empty for a level that has none.
LevelRecord recordOf(const App& app, int level);
/// A wall stops the player until it is passed.
bool isWall(App& app, int level);
/// Empty while no game is being played.
LevelScenario currentScenario(const App& app);

/// The definition of GetStars that all modules share. A scenario without thresholds earns none.
int starsFor(App& app, double score);
/// The saga layer's GetGameTarget: the next star, and the result that earns it or beats the best one.
GameTarget nextStarTarget(App& app);

} // namespace saga

namespace GameUtils {

/// Both are false without a current game, and for a scenario of the word game.
bool HasFreebie(const App& app, const std::string& name);
bool HasGameSetup(const App& app, const std::string& word);

/// Marks the first wall that is not passed yet as passed. False when the path ends before one, and
/// absent when the first 1000 levels hold none.
std::optional<bool> BumpLevelPastWall(App& app);

} // namespace GameUtils
} // namespace glyph
