#pragma once

namespace glyph {
struct App;
}

namespace glyph::hidden {

/// Adds the smoke bomb's sprite to the game content, so it follows the game module. Start-up never calls it.
void install(App& app);

} // namespace glyph::hidden
