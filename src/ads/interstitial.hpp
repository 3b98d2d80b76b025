#pragma once

#include "frame/app.hpp"

namespace glyph::GamePages {

/// The ad break: one ad, then the parameters' `continue_function`, or the main page without one.
Ref<PageGroup> interstitial(App& app, const PageParams& params);

} // namespace glyph::GamePages
