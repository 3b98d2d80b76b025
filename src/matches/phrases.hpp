#pragma once

#include "frame/app.hpp"

// The phrase catalogue, which comes with the player record as its `phrases`. The ids of those that were
// solved in this run are in `app_state.phrases_completed`.

namespace glyph::matches {

/// The category's phrase records; each has an `id`.
std::vector<Json> phrasesOf(const App& app, const std::string& category_id);

/// Those of the records that are still to be solved.
std::vector<Json> unsolved(const App& app, std::vector<Json> phrases);

} // namespace glyph::matches
