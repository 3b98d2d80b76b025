#pragma once

#include "frame/app.hpp"

// Small widgets that animate themselves.

namespace glyph {

struct DanceOptions {
    double xScaleStart = 1;
    double yScaleStart = 1;
    bool spin = false;
    bool randomspin = false;
    bool rescale = true;
    bool blink = false;
};

/// Pulses the object until it is gone or the screen changes.
void dance(App& app, const Ref<Object>& object, Millis period = 600ms, const DanceOptions& options = {});

/// The maker's logo peeks in from the left edge for a moment.
void tolvaneLogo(App& app);
/// A tab that peeks in from the right edge for some seconds and opens the share sheet.
void shareTab(App& app);

/// A badge with the count, or "+" above 9.
Ref<Group> notificationDot(App& app, int count);
/// The fraction as a percentage, from red to green.
Ref<Text> getColoredPercent(App& app, double fraction, double size = 11, bool bold = false);

} // namespace glyph
