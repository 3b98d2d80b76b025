#pragma once

#include "frame/app.hpp"

namespace glyph::GamePages {

/// Takes the player from `old` to `page` as the parameters say, then runs `done`. It always gets
/// there, even when a later change destroys either screen on the way.
void runTransition(App& app, const Ref<PageGroup>& old, const Ref<PageGroup>& page, const PageParams& params,
                   Task done);

} // namespace glyph::GamePages
