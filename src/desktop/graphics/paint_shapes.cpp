/*
 * Turns boxes, lines and pictures into patches for the brush. Boxes and pictures are first aligned
 * to pixels where that is possible, then filled, then stroked, so that the stroke covers the edge
 * of the fill. A line becomes a thin filled box, turned if need be. Shapes with round or tilted
 * edges and strokes go through paintOutlined, which cuts large upright ones into a rim and an
 * inside.
 */
#include "desktop/graphics/painters.hpp"

#include "desktop/graphics/picture_file.hpp"

#include <numbers>

namespace glyph::desktop {

namespace {

/// From this many pixels on, the inside of an outline is worth a quad of its own.
constexpr double smallestPlainInside = 48 * 48;

bool hasArea(const Bounds& box) {
    return box.width() > 0 && box.height() > 0;
}

/// Whole pixels keep an upright box crisp and leave no seam between two that abut.
Bounds aligned(const Bounds& box, const Brush& brush) {
    return brush.isUpright() ? brush.snapped(box) : box;
}

/// Only the rim of a large upright outline needs the costly shader; its inside is plain or empty.
void paintOutlined(Patch patch, const Outline& outline, const Brush& brush) {
    const Size scale = brush.scale();
    // A round corner cuts in by 0.3 of its radius along the diagonal.
    const double rim = outline.thickness.value_or(0) + outline.radius * 0.3;
    const Bounds outer = grown(outline.box, 1 / scale.width, 1 / scale.height);
    // With a scale of 2, a thickness of 3 and a radius of 10, the rim is 3 + 3 = 6 units and two
    // pixels add 1, so the core starts 7 units in from each side.
    const Bounds core = grown(outline.box, -rim - 2 / scale.width, -rim - 2 / scale.height);
    // The area is measured in pixels: at a scale of 2, a core of 26 by 26 units has 52 * 52 = 2704
    // and is split off, one of 17 by 17 has 1156 and is not.
    const bool split = brush.isUpright() && hasArea(core) &&
                       core.width() * scale.width * core.height() * scale.height >= smallestPlainInside;
    const auto paintPart = [&](const Bounds& part) {
        patch.box = part;
        brush.paint(patch);
    };

    // The inside and the four strips share these edges, so they have to fall on whole pixels.
    const Bounds inner = split ? brush.snapped(core) : core;
    // This has to precede the assignment of patch.outline, so that the inside is painted without
    // one. With a thickness the inside is a hole and gets no patch.
    if (split && !outline.thickness) paintPart(inner);
    patch.outline = outline;
    if (!split) return paintPart(outer);
    // The top and bottom strips take the corners and the side strips fit between them. No pixel is
    // covered twice, which would show in translucent paint.
    paintPart({outer.xMin, outer.yMin, outer.xMax, inner.yMin});
    paintPart({outer.xMin, inner.yMin, inner.xMin, inner.yMax});
    paintPart({inner.xMax, inner.yMin, outer.xMax, inner.yMax});
    paintPart({outer.xMin, inner.yMax, outer.xMax, outer.yMax});
}

// Half the shorter side is the limit: a radius of 30 in a box of 100 by 40 becomes 20. The box
// must not be inverted, as std::clamp needs an upper bound of at least 0.
double fittingRadius(double radius, const Bounds& box) {
    return std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
}

void paintFill(const Bounds& box, double radius, const Paint& paint, const Brush& brush) {
    const Patch patch{.box = box, .paint = paint};
    if (radius <= 0 && brush.isUpright()) return brush.paint(patch);
    paintOutlined(patch, {box, fittingRadius(radius, box)}, brush);
}

void paintStroke(const Shape& shape, const Bounds& box, double radius, const Brush& brush) {
    if (shape.strokeWidth <= 0) return;
    // Whole pixels wide, so that all four sides look alike.
    const double scale = std::sqrt(brush.scale().width * brush.scale().height);
    const double pixels = std::max(std::round(shape.strokeWidth * scale), 1.0);
    // Rounding up moves the edge out by whole pixels, so a snapped box stays snapped: of a stroke
    // of 3 pixels, 2 lie outside the box and 1 inside.
    const double outside = std::ceil(pixels / 2) / scale;
    const Bounds outer = grown(box, outside, outside);
    // The radius grows with the box, which keeps both curves around the same centre; a square
    // corner stays square.
    const double outerRadius = radius > 0 ? fittingRadius(radius, box) + outside : 0;
    paintOutlined({.box = outer, .paint = shape.stroke}, {outer, outerRadius, pixels / scale}, brush);
}

/// The part of the texture for a part of the picture. A frame of a sheet keeps to its own texels.
Bounds textureRegion(const Bounds& part, const PictureLevel& level) {
    Bounds texels = Transform{.a = level.span.width, .d = level.span.height}(part);
    if (part != Bounds{0, 0, 1, 1}) {
        // Without the slack, a border computed as 25.0000000001 would round up to 26 and lose a
        // texel.
        constexpr double slack = 1e-6;
        const Bounds whole{std::ceil(texels.xMin - slack), std::ceil(texels.yMin - slack),
                           std::floor(texels.xMax + slack), std::floor(texels.yMax + slack)};
        // Half a texel inwards, smooth sampling cannot reach the neighbouring frame: texels 25 to
        // 50 are sampled from 25.5 to 49.5.
        texels = grown(whole, -0.5, -0.5);
    }
    const PixelSize size = level.texture.size();
    return Transform{.a = 1.0 / size.width, .d = 1.0 / size.height}(texels);
}

void paintParts(Patch patch, const std::vector<Bounds>& parts, const Brush& brush) {
    const Bounds& frame = patch.frame;
    // Maps fractions onto the frame: in a frame 200 wide that starts at 100, a part from 0.25 to
    // 0.5 covers 150 to 200.
    const Transform toBox{.a = frame.width(), .d = frame.height(), .tx = frame.xMin, .ty = frame.yMin};
    for (const Bounds& part : parts) {
        patch.box = toBox(part);
        brush.paint(patch);
    }
}

} // namespace

void paintBox(const Shape& shape, double cornerRadius, const Brush& brush) {
    const Bounds exact = shape.localBounds();
    if (!hasArea(exact)) return;
    // Snapping each edge by itself would make a circle an egg.
    const Bounds box = shape.kind() == Object::Kind::circle ? exact : aligned(exact, brush);
    paintFill(box, cornerRadius, shape.fill, brush);
    paintStroke(shape, box, cornerRadius, brush);
}

void paintLine(const Line& line, const Brush& brush) {
    const double length = std::hypot(line.end.x, line.end.y);
    if (length <= 0 || line.strokeWidth <= 0) return;
    const double half = line.strokeWidth / 2;
    if (line.end.x == 0 || line.end.y == 0) {
        // The bounds of such a line have no width across it, so they grow by half the stroke in
        // that direction alone.
        const Bounds box = grown(line.localBounds(), line.end.x == 0 ? half : 0, line.end.y == 0 ? half : 0);
        return paintFill(aligned(box, brush), 0, line.stroke, brush);
    }
    Brush along = brush;
    const double degrees = std::atan2(line.end.y, line.end.x) * 180 / std::numbers::pi;
    // The turned brush has its x axis along the line, so an end at (3, 4) becomes an upright box 5
    // long in its coordinates.
    along.toPixels = brush.toPixels * Transform::placing({}, degrees, 1, 1);
    paintFill({0, -half, length, half}, 0, line.stroke, along);
}

void paintImage(const Image& image, const Brush& brush, const Palette& palette) {
    const auto* picture = dynamic_cast<const PictureFile*>(image.picture.get());
    if (!picture || !hasArea(image.localBounds()) || !hasArea(image.region)) return;
    const Bounds box = aligned(image.localBounds(), brush);
    // Half of a picture 100 wide, drawn 200 pixels wide, needs 200 / (100 * 0.5) = 4 pixels a
    // unit. The larger direction decides, so that neither gets too coarse a level.
    const double pixelsPerUnit =
        std::max(box.width() * brush.scale().width / (picture->size.width * image.region.width()),
                 box.height() * brush.scale().height / (picture->size.height * image.region.height()));
    const PictureLevel* level = picture->levelFor(pixelsPerUnit, palette.pictureSuffix, Bitmap::rgba);
    if (!level) return;

    const Patch patch{.box = box,
                      .paint = image.fill,
                      .material = {.shading = {Shading::Source::picture},
                                   .opaque = level->opaque,
                                   .texture = level->texture.id()},
                      .region = textureRegion(image.region, *level)};
    // Sparse parts are fractions of the full picture, so they cannot serve a region of it. A clear
    // border has no visible edge to smooth, which leaves the outline to tilted whole pictures with
    // ink at their border.
    const bool whole = image.region == Bounds{0, 0, 1, 1};
    if (whole && !level->sparseParts.empty())
        paintParts(patch, level->sparseParts, brush);
    else if (brush.isUpright() || level->clearBorder || !whole)
        brush.paint(patch);
    else
        paintOutlined(patch, {box}, brush);
    paintStroke(image, box, 0, brush);
}

} // namespace glyph::desktop
