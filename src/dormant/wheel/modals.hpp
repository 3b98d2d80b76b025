#pragma once

#include "saga/levels.hpp"

// The wheel game's definitions of the dialogs around a level, and of the settings corner.

namespace glyph::wheel {

void showLevelConfirm(App& app, int level, const LevelConfirmOptions& options);
void showScenarioInfo(App& app, const ExitConfirmOptions& options);
void showExitConfirm(App& app, const ExitConfirmOptions& options);
Ref<Group> settingsCorner(App& app, const Ref<PageGroup>& screen);

} // namespace glyph::wheel
