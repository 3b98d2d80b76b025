#pragma once

#include "frame/app.hpp"

// A loop runs until its object is gone or the screen changes.

namespace glyph {

struct AlternateOptions {
    /// First stops the loop that took the latest step on this screen.
    bool reset = false;
};

namespace EffectUtils {

/// Scales to `second_scale`, then to `first_scale`, and again.
void GrowShrink(App& app, const Ref<Object>& object, double first_scale, double second_scale);
/// Fades to `low_alpha` and back. With `stop_after` it ends then, and leaves the object at opacity 0.
void Pulse(App& app, const Ref<Object>& object, double low_alpha, Millis phase_time = 500ms,
           std::optional<Millis> stop_after = std::nullopt);
/// One fades out, then the other in. The caller starts the second at opacity 0.
void AlternateObjects(App& app, const Ref<Object>& first, const Ref<Object>& second, Millis fade_time = 400ms,
                      Millis hold_time = 600ms, const AlternateOptions& options = {});
/// False when there is no object.
bool Shake(App& app, const Ref<Object>& object, Millis total_time = 100ms);
/// A white flash over the current screen.
void Flash(App& app, Millis time = 50ms);
/// Leaves only a faint blur of the current screen.
void BlurCover(App& app);

} // namespace EffectUtils
} // namespace glyph
