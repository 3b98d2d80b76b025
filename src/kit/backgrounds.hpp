#pragma once

#include "frame/app.hpp"

namespace glyph {

struct BackgroundOptions {
    bool dark = false;
};

namespace GameUtils {

/// Covers the content area.
Ref<Object> GetBG(App& app, bool with_picture = true, const BackgroundOptions& options = {});
/// The labelled tab that heads a menu panel. In layout 2 it spans from (0, 11) and its width is fixed.
Ref<Group> GetBubbleTab(App& app, const std::string& label, double width = 80, bool alternate = false,
                        bool shadow = false);
/// The panel under a menu's rows. In layout 2 its origin is the seam above its bottom cap, so it is best
/// placed by an anchor.
Ref<Group> GetBubbleBG(App& app, double height, double radius = 10,
                       std::optional<double> width = std::nullopt);
/// Four black bands around the content area, which hide and block whatever reaches beyond it.
Ref<Group> GetScreenAprons(App& app);

} // namespace GameUtils
} // namespace glyph
