#pragma once

#include "saga/levels.hpp"

// The wheel game's definitions of the level operations.

namespace glyph::wheel {

/// There are six levels.
std::optional<LevelScenario> levelScenario(int level);
/// Empty for a level that has none. The records last for this run only.
LevelRecord levelRecord(const App& app, int level);
/// One of the three stars, or beating the best score, by chance.
GameTarget drawTarget(App& app);
/// A lost level costs a life; the result banner leads to the level's modal.
void endLevel(App& app, const OutcomeOptions& outcome);

} // namespace glyph::wheel
