#pragma once

#include "desktop/graphics/bitmap.hpp"
#include "engine/geometry.hpp"

#include <filesystem>
#include <memory>

namespace glyph::desktop {

/// Lengths are in ems and unhinted, so they are the same at every size and on every screen.
struct ShapedGlyph {
    unsigned index;
    double advance;
    Point offset;
    bool isSpace;
};

struct GlyphImage {
    Bitmap coverage;
    int left, top; // of the bitmap from the pen, in pixels and downwards
};

/// One font file.
class Typeface {
public:
    /// Throws an Error when the file is missing or is no font.
    Typeface(const std::filesystem::path& file, double slant);
    ~Typeface();

    /// One line of UTF-8; a byte that is not valid becomes a replacement character.
    std::vector<ShapedGlyph> shape(std::string_view line) const;
    /// `em` is in pixels; `shift` moves the glyph right by a fraction of one.
    GlyphImage rasterise(unsigned index, Size em, double shift) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    double slant_;
};

} // namespace glyph::desktop
