#pragma once

#include "frame/app.hpp"

namespace glyph::GameUtils {

void ShowSettingsModal(App& app);
/// Closing it leads back to the settings modal.
void ShowAccountSettingsModal(App& app);

} // namespace glyph::GameUtils
