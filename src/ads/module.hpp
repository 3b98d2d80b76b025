#pragma once

#include "frame/app.hpp"

// Start-up's steps for the ads, in its order. The two that load throw when the platform lacks their part.

namespace glyph::ads {

/// Defines the ad-break screen.
void install(App& app);
void loadNativeModule(App& app);
/// Sends the request for the configuration.
void startMediator(App& app);
void loadPlugins(App& app);

} // namespace glyph::ads
