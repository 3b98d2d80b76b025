#pragma once

#include "frame/app.hpp"

namespace glyph::GameUtils {

/// The three steps that cover the play screen on the first play. Only their buttons take touches.
Ref<Group> GetTutorial(App& app);

} // namespace glyph::GameUtils
