#pragma once

#include "frame/app.hpp"

// Each form registers its fields in `globalRegistry.form`, where the action behind its button reads them.

namespace glyph::GameUtils {

void ShowPasswordModal(App& app);
void ShowUsernameModal(App& app);
void ShowEmailModal(App& app);
void ShowResetPasswordModal(App& app);
void ShowLoginModal(App& app);

} // namespace glyph::GameUtils
