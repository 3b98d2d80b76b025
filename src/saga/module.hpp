#pragma once

namespace glyph {
struct App;
}

namespace glyph::saga {

/// The saga layer's definitions, most of which a game module installed later replaces.
void install(App& app);

} // namespace glyph::saga
