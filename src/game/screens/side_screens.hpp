#pragma once

#include "frame/app.hpp"

// Screens that no road of the word game leads to.

namespace glyph::game {

/// The framework's loading screen, which the game's own splash screen stands in front of.
Ref<PageGroup> sharedSplash(App& app, const PageParams& params);
/// A first-run choice: log in to the social network, start anonymously, or ask for help.
Ref<PageGroup> newuser(App& app, const PageParams& params);
/// The result banner of `level`, and then that level's modal.
Ref<PageGroup> outcome(App& app, const PageParams& params);

} // namespace glyph::game
