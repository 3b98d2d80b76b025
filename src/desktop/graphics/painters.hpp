#pragma once

#include "desktop/graphics/brush.hpp"
#include "desktop/graphics/glyph_atlas.hpp"
#include "desktop/graphics/typesetter.hpp"
#include "engine/shapes.hpp"

// Each turns one kind of object into quads.

namespace glyph::desktop {

/// What the objects of one frame are painted with.
struct Palette {
    Typesetter& typesetter;
    GlyphAtlas& atlas;
    Size pixelsPerUnit; // of an object that is not scaled
    double pixelsPerDevicePixel;
    std::string_view pictureSuffix;
};

void paintBox(const Shape& shape, double cornerRadius, const Brush& brush);
void paintLine(const Line& line, const Brush& brush);
void paintImage(const Image& image, const Brush& brush, const Palette& palette);
void paintText(const Text& text, const Brush& brush, const Palette& palette);

/// Adds the object and all it holds to the list. `toPixels` applies to its parent's coordinates.
void paintTree(const Object& root, const Transform& toPixels, const Palette& palette, DrawList& list);

} // namespace glyph::desktop
