#pragma once

#include "frame/app.hpp"

namespace glyph::game {

/// The first screen: offers a new player "Play", and takes a known one on to the main page.
Ref<PageGroup> splash(App& app, const PageParams& params);

/// Takes a known player from that splash screen to the main page, once the record has been fetched.
void fetchPlayerAndEnter(App& app, const Ref<PageGroup>& page);

/// Shows nothing and goes on to the splash screen.
Ref<PageGroup> home(App& app, const PageParams& params);

} // namespace glyph::game
