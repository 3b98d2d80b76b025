#pragma once

#include "frame/app.hpp"

namespace glyph {

namespace GameUtils {

/// A picture, of the resources or else of the documents folder, that drifts across the screen towards
/// the top left for as long as it exists. Empty when there is no such picture.
Ref<Group> CreateOverlayEffect(App& app, const std::string& path, Millis cycle = 30s);

} // namespace GameUtils

namespace hidden {

/// Fades the object out and destroys it.
void fadeAway(App& app, const Ref<Object>& object, Millis time, Millis delay = 0ms);

// These two lie on the stage, outside the screen, and destroy themselves when their time is over.

/// Hands the player a wand to drag about, which glows and sparkles near a hidden object.
void castWand(App& app);
/// Tints the screen, and three discs close in on the object.
void sweepRadar(App& app, const Object& item);

} // namespace hidden
} // namespace glyph
