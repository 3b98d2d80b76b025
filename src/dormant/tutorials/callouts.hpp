#pragma once

#include "frame/app.hpp"

namespace glyph::tutorials {

/// The callouts of that tutorial in their two layers, and the button that skips all tutorials.
TutorialRecord buildOverlay(App& app, std::string_view id);

} // namespace glyph::tutorials
