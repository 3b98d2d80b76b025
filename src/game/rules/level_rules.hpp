#pragma once

#include "frame/scenario.hpp"

namespace glyph {

/// The words to find on a level: the stated number where it makes sense, else the level plus 10.
int wordsToFind(int level, std::optional<int> stated);

/// The scenario with every field that the word game reads set: one that is missing or absurd takes
/// the fallback's value. An empty scenario gives the fallback itself.
LevelScenario playableScenario(int level, LevelScenario scenario = {});

} // namespace glyph
