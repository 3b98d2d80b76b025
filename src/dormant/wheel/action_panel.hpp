#pragma once

#include "game/wheel_level.hpp"

namespace glyph::GameUtils {

/// Spin, Solve and, when it is offered, Buy vowel. The caller shows it with game::showActionPanel.
Ref<ActionPanel> GetActionPanel(App& app);
/// Builds one, shows it and fades it in.
void addActionPanel(App& app, Millis fadeTime = 500ms, Millis delay = 0ms);

} // namespace glyph::GameUtils
