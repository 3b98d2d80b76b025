#include "desktop/graphics/painters.hpp"

namespace glyph::desktop {

namespace {

/// How the glyphs of one text are rasterised.
struct Raster {
    Size em; // in pixels
    /// Texels then lie exactly on the screen's pixels.
    bool pixelExact;
};

/// A scaled text takes the next of a few fixed sizes, so an animation does not fill the atlas.
double nextFixedSize(double em) {
    constexpr double stepsPerDoubling = 3;
    const double steps = std::ceil(std::log2(em) * stepsPerDoubling) / stepsPerDoubling;
    return std::clamp(std::exp2(steps), 4.0, GlyphAtlas::maxEm);
}

Raster rasterFor(const Text& text, const Brush& brush, Size unscaled) {
    const Size scale = brush.scale();
    const Size plain{text.size * unscaled.width, text.size * unscaled.height};
    const bool isUnscaled =
        std::abs(scale.width - unscaled.width) + std::abs(scale.height - unscaled.height) < 1e-6;
    if (isUnscaled && std::max(plain.width, plain.height) <= GlyphAtlas::maxEm)
        return {plain, brush.isUpright()};
    const double em = nextFixedSize(text.size * std::max(scale.width, scale.height));
    return {{em, em}, false};
}

/// Moves the pen to a whole pixel, and gives the fraction of one that the glyph has to make up for.
double snapPen(Point& pen, const Transform& toPixels, double em) {
    const double positionsPerPixel = em < 48 ? 3 : 1;
    const Point pixel = toPixels(pen);
    const double direction = toPixels.a > 0 ? 1 : -1;
    const double steps = std::round(pixel.x * direction * positionsPerPixel);
    const double whole = std::floor(steps / positionsPerPixel);
    pen.x += (whole * direction - pixel.x) / toPixels.a;
    pen.y += (std::round(pixel.y) - pixel.y) / toPixels.d;
    return (steps - whole * positionsPerPixel) / positionsPerPixel;
}

/// Gives the text a shadow along its top and a light along its bottom, as if it were pressed in.
void paintEmbossing(const std::vector<Patch>& glyphs, const Text& text, const Brush& brush) {
    const double pixels = brush.scale().height;
    const double depth = std::max(std::round(0.5 * pixels), 1.0) / pixels;
    const Color ink = text.fill.top;
    const bool isLight = ink.r + ink.g + ink.b > 1.5;
    const std::pair<double, Color> edges[] = {{-depth, {0, 0, 0, ink.a * (isLight ? 0.45 : 0.15)}},
                                              {depth, {1, 1, 1, ink.a * (isLight ? 0.15 : 0.45)}}};
    for (const auto& [down, color] : edges) {
        Brush moved = brush;
        moved.toPixels = brush.toPixels * Transform::moving(0, down);
        for (Patch glyph : glyphs) {
            glyph.paint = color;
            moved.paint(glyph);
        }
    }
}

/// The stretch of a gradient over `whole` that falls on `part`.
Paint partOf(const Paint& paint, const Bounds& whole, const Bounds& part) {
    if (paint.top == paint.bottom) return paint;
    const auto at = [&](double y) {
        const double t = (y - whole.yMin) / whole.height();
        return Color{std::lerp(paint.top.r, paint.bottom.r, t), std::lerp(paint.top.g, paint.bottom.g, t),
                     std::lerp(paint.top.b, paint.bottom.b, t), std::lerp(paint.top.a, paint.bottom.a, t)};
    };
    return Gradient{at(part.yMin), at(part.yMax)};
}

} // namespace

void paintText(const Text& text, const Brush& brush, const Palette& palette) {
    const TextBlock& block = palette.typesetter.set(text.layout());
    if (block.glyphs.empty()) return;
    const Bounds whole = Bounds::centred(block.size);
    const Raster raster = rasterFor(text, brush, palette.pixelsPerUnit);

    std::vector<Patch> glyphs;
    glyphs.reserve(block.glyphs.size());
    for (const PlacedGlyph& placed : block.glyphs) {
        Point pen{whole.xMin + placed.pen.x, whole.yMin + placed.pen.y};
        const double shift = raster.pixelExact ? snapPen(pen, brush.toPixels, raster.em.width) : 0;
        const AtlasGlyph& glyph =
            palette.atlas.find({block.face, placed.index, raster.em.width, raster.em.height, shift});
        if (glyph.texture == 0) continue;
        const Bounds box =
            Transform::placing(pen, 0, text.size / raster.em.width, text.size / raster.em.height)(glyph.box);
        glyphs.push_back({.box = box,
                          .paint = partOf(text.fill, whole, box),
                          .material = {.shading = {Shading::Source::glyph}, .texture = glyph.texture},
                          .region = glyph.region});
    }
    if (text.embossed) paintEmbossing(glyphs, text, brush);
    for (const Patch& glyph : glyphs) brush.paint(glyph);
}

} // namespace glyph::desktop
