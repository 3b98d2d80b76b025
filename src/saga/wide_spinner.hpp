#pragma once

#include "kit/activity.hpp"

namespace glyph::saga {

/// The saga layer's ToggleActivityIndicator, which the wheel game shares. It ignores the options.
void toggleWideSpinner(App& app, bool show, const IndicatorOptions& options);

} // namespace glyph::saga
