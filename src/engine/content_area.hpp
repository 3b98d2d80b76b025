#pragma once

#include "engine/ports.hpp"

namespace glyph {

enum class ScaleMode { letterbox, zoomStretch };

/// The area that screens lay themselves out in, in design units, and how it lies on the screen.
struct ContentArea {
    double width = 320;
    double height = 480;
    ScaleMode scale = ScaleMode::letterbox;

    /// Design units for each pixel of a screen of that size.
    Point unitsPerPixel(Size screen) const;
    /// Where that screen's top left corner lies in content coordinates: negative along a letterbox bar.
    Point screenOrigin(Size screen) const;
};

ContentArea contentAreaFor(const DeviceInfo& device);

/// The suffix of the picture variant for content scaled up by that much: "", "@2x" or "@4x".
std::string_view imageSuffixFor(double pixelsPerUnit);

} // namespace glyph
