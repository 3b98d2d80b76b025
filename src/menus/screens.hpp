#pragma once

#include "frame/app.hpp"

// The constructors of the framework's menu screens.

namespace glyph::menus {

Ref<PageGroup> help(App& app, const PageParams& params);
/// Shows the page at `url`, or else the game server's own.
Ref<PageGroup> webview(App& app, const PageParams& params);
Ref<PageGroup> settings(App& app, const PageParams& params);

/// Each is built twice: first to fetch, then from the `result`.
Ref<PageGroup> leadertypes(App& app, const PageParams& params);
Ref<PageGroup> leaders(App& app, const PageParams& params);

} // namespace glyph::menus
