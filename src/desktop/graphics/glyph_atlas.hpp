#pragma once

#include "desktop/graphics/texture.hpp"
#include "desktop/graphics/typeface.hpp"

#include <deque>
#include <map>

namespace glyph::desktop {

struct GlyphKey {
    const Typeface* face;
    unsigned index;
    double emWidth, emHeight; // in pixels
    double shift;             // a fraction of a pixel to the right
    auto operator<=>(const GlyphKey&) const = default;
};

struct AtlasGlyph {
    unsigned texture = 0; // 0 when there is nothing to draw
    Bounds box;           // in pixels from the pen
    Bounds region;        // of the texture
};

/// The glyphs that were drawn, packed in rows on a few textures.
class GlyphAtlas {
public:
    static constexpr double maxEm = 384;

    const AtlasGlyph& find(const GlyphKey& key);
    /// Starts afresh when old sizes have piled up; true when it did. Only between frames.
    bool trim();
    std::size_t textureBytes() const;

private:
    struct Shelf {
        Texture* page;
        int top, height;
        int used = 0;
    };

    AtlasGlyph add(const GlyphImage& image);
    Shelf& shelfFor(PixelSize size);

    std::deque<Texture> pages_;
    std::vector<Shelf> shelves_;
    std::map<GlyphKey, AtlasGlyph> glyphs_;
};

} // namespace glyph::desktop
