#pragma once

#include "frame/app.hpp"

namespace glyph::user {

/// The housekeeping that runs once a second.
void updateTimers(App& app);

} // namespace glyph::user
