#pragma once

namespace glyph {
struct App;
struct IndicatorOptions;
} // namespace glyph

namespace glyph::saga {

/// The saga layer's definitions, most of which a game module installed later replaces.
void install(App& app);
/// Its ToggleActivityIndicator, which the wheel game shares.
void toggleWideSpinner(App& app, bool show, const IndicatorOptions& options);

} // namespace glyph::saga
