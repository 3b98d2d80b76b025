/*
 * Turns a patch in an object's own units into a quad in pixels and appends it to the list that the
 * brush points to. Each corner carries its colour, texture position, outline measures and mask
 * positions, while the material holds what is the same for the whole quad. The quad's box and its
 * opacity must be right, because the draw list relies on them to drop hidden quads and to reorder
 * others.
 */
#include "desktop/graphics/brush.hpp"

namespace glyph::desktop {

namespace {

// Half a step of an eight-bit channel: anything fainter rounds to nothing.
constexpr double invisible = 0.5 / 255;

void store(float (&pair)[2], Point point) {
    pair[0] = static_cast<float>(point.x);
    pair[1] = static_cast<float>(point.y);
}

// The paint runs from top to bottom, and corners outside the frame take the nearest end. The
// colour parts are multiplied by the final alpha: halfway from alpha 1 to 0 at opacity 0.5, that
// is 0.25.
void storeColor(Vertex& vertex, const Paint& paint, double downwards, double opacity) {
    const double t = std::clamp(downwards, 0.0, 1.0);
    const auto mix = [&](double Color::*part) {
        return std::clamp(paint.top.*part + (paint.bottom.*part - paint.top.*part) * t, 0.0, 1.0);
    };
    const double alpha = mix(&Color::a) * opacity;
    vertex.color[0] = static_cast<float>(mix(&Color::r) * alpha);
    vertex.color[1] = static_cast<float>(mix(&Color::g) * alpha);
    vertex.color[2] = static_cast<float>(mix(&Color::b) * alpha);
    vertex.color[3] = static_cast<float>(alpha);
}

// The scale comes as a copy, since it may be evened out here. Scales of 2 and 8 become 4 on both
// axes, which keeps the area; a sharp, filled box keeps its two scales.
void storeOutline(Vertex& vertex, const Outline& outline, Point point, Size scale) {
    // Round corners and even bands stretch with the object, so they are measured in one unit.
    if (outline.radius > 0 || outline.thickness)
        scale.width = scale.height = std::sqrt(scale.width * scale.height);
    const Point middle = outline.box.center();
    const double radius = outline.radius * scale.width;
    const double halfWidth = outline.box.width() / 2 * scale.width;
    const double halfHeight = outline.box.height() / 2 * scale.height;
    store(vertex.local, {(point.x - middle.x) * scale.width, (point.y - middle.y) * scale.height});
    vertex.outline[0] = static_cast<float>(halfWidth - radius);
    vertex.outline[1] = static_cast<float>(halfHeight - radius);
    vertex.outline[2] = static_cast<float>(radius);
    // Without a thickness the band is deeper than the middle of the box, so it fills the whole
    // shape.
    vertex.outline[3] =
        static_cast<float>(outline.thickness ? *outline.thickness * scale.width : halfWidth + 1);
}

// The frame needs a width and a height, as both divide here. A box larger than its frame gets
// texture positions outside the region, in proportion.
Vertex vertexAt(Point point, const Patch& patch, const Brush& brush) {
    const Point pixel = brush.toPixels(point);
    const double across = (point.x - patch.frame.xMin) / patch.frame.width();
    const double down = (point.y - patch.frame.yMin) / patch.frame.height();
    Vertex vertex{};
    store(vertex.position, pixel);
    storeColor(vertex, patch.paint, down, brush.alpha);
    store(vertex.texel, {patch.region.xMin + across * patch.region.width(),
                         patch.region.yMin + down * patch.region.height()});
    if (patch.outline) storeOutline(vertex, *patch.outline, point, brush.scale());
    // Masks are looked up from the screen pixel, so they stay in place whatever the object's own
    // transform is.
    for (int i = 0; i < brush.maskCount; ++i) store(vertex.masks[i], brush.masks[i].fromPixels(pixel));
    return vertex;
}

Material materialOf(const Patch& patch, const Brush& brush) {
    Material material = patch.material;
    material.shading.outlined = patch.outline.has_value();
    material.shading.maskCount = brush.maskCount;
    for (int i = 0; i < brush.maskCount; ++i) material.masks[i] = brush.masks[i].texture;
    // Both ends of the gradient must be solid. An outline or a mask can leave holes, and a quad
    // wrongly called opaque would make what lies behind it vanish.
    const bool solid = std::min(patch.paint.top.a, patch.paint.bottom.a) * brush.alpha >= 1;
    material.opaque = material.opaque && solid && !patch.outline && brush.maskCount == 0;
    return material;
}

/// The ends of a span along one axis, where a unit `u` lies at the pixel `u * scale + offset`.
std::pair<double, double> snappedSpan(double low, double high, double scale, double offset) {
    // The nudge makes two objects agree about an edge that lies exactly between two pixels.
    const auto snap = [&](double unit) {
        // Rounds to a whole pixel and goes back to units. An edge at 10.5 goes to 11, and so does
        // one that arithmetic left at 10.4999.
        return (std::floor(unit * scale + offset + 0.501) - offset) / scale;
    };
    const double start = snap(low);
    // A span from 10.2 to 10.4 at scale 1 would end where it starts, at 10, so it is widened to
    // 11.
    return {start, std::max(snap(high), start + 1 / std::abs(scale))};
}

} // namespace

Bounds Brush::snapped(const Bounds& box) const {
    const auto [xMin, xMax] = snappedSpan(box.xMin, box.xMax, toPixels.a, toPixels.tx);
    const auto [yMin, yMax] = snappedSpan(box.yMin, box.yMax, toPixels.d, toPixels.ty);
    return {xMin, yMin, xMax, yMax};
}

void Brush::paint(const Patch& patch) const {
    if (std::max(patch.paint.top.a, patch.paint.bottom.a) * alpha < invisible) return;
    const Bounds& box = patch.box;
    const Bounds whole = toPixels(box);
    const Bounds shown{std::max(whole.xMin, 0.0), std::max(whole.yMin, 0.0),
                       std::min<double>(whole.xMax, target.width),
                       std::min<double>(whole.yMax, target.height)};
    // Written as a negation so that sizes that are not numbers are turned away too.
    if (!(box.width() > 0 && box.height() > 0 && shown.width() > 0 && shown.height() > 0)) return;

    // The corners keep their exact places, while the box is clipped and rounded: a wash from -10
    // to 2000 on a target 1920 wide has a box from 0 to 1920. A turned quad does not fill its box
    // and so may not hide others.
    quads->push_back({.material = materialOf(patch, *this),
                      .corners = {vertexAt({box.xMin, box.yMin}, patch, *this),
                                  vertexAt({box.xMax, box.yMin}, patch, *this),
                                  vertexAt({box.xMin, box.yMax}, patch, *this),
                                  vertexAt({box.xMax, box.yMax}, patch, *this)},
                      .box = {std::round(shown.xMin), std::round(shown.yMin), std::round(shown.xMax),
                              std::round(shown.yMax)},
                      .fillsBox = isUpright()});
}

} // namespace glyph::desktop
