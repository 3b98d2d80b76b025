#pragma once

#include "frame/app.hpp"

namespace glyph::saga {

/// The definition of ShrinkItems that the saga layer and each game module install.
void shrinkItems(App& app, bool restore);

} // namespace glyph::saga
