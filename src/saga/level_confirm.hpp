#pragma once

#include "saga/levels.hpp"

namespace glyph::saga {

/// The saga layer's ShowLevelConfirmModal: a level's stars and best time, with Play before the level and
/// Retry and Next after it. Without lives the buttons wait for the next one.
void showLevelConfirm(App& app, int level, const LevelConfirmOptions& options);

} // namespace glyph::saga
