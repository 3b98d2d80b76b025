/*
 * Fits the game's content area to a device's screen and chooses its height and image size.
 */
#include "engine/content_area.hpp"

namespace glyph {

Point ContentArea::unitsPerPixel(Size screen) const {
    const Point stretched{width / screen.width, height / screen.height};
    if (scale == ScaleMode::zoomStretch) return stretched;
    // The larger ratio keeps the whole area visible: 320 by 480 units on 640 by 1136 pixels gives
    // 0.5 and about 0.42, so 0.5.
    const double even = std::max(stretched.x, stretched.y);
    return {even, even};
}

Point ContentArea::screenOrigin(Size screen) const {
    const Point units = unitsPerPixel(screen);
    // The surplus is halved between both sides; in that example the top is (480 - 568) / 2 = -44.
    return {(width - screen.width * units.x) / 2, (height - screen.height * units.y) / 2};
}

ContentArea contentAreaFor(const DeviceInfo& device) {
    if (device.model.starts_with("iPad")) return {.height = 480, .scale = ScaleMode::zoomStretch};
    if (device.model.starts_with("iP")) return {.height = device.pixelHeight > 960 ? 568.0 : 480.0};
    return {.height = device.pixelHeight > 1.72 * device.pixelWidth ? 570.0 : 512.0};
}

std::string_view imageSuffixFor(double pixelsPerUnit) {
    if (pixelsPerUnit >= 3) return "@4x";
    return pixelsPerUnit >= 1.5 ? "@2x" : "";
}

} // namespace glyph
