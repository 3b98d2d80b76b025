#pragma once

#include "frame/app.hpp"

namespace glyph::map {

/// The saga layer's main page: the levels as spots along a path, up to the first one not yet passed. With
/// `new_level` the character walks to that one. The game registers its own main page instead.
Ref<PageGroup> mainpage(App& app, const PageParams& params);

} // namespace glyph::map
