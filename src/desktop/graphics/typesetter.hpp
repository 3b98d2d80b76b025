#pragma once

#include "desktop/graphics/typeface.hpp"
#include "engine/ports.hpp"

namespace glyph::desktop {

struct PlacedGlyph {
    unsigned index;
    Point pen; // on the baseline, from the top left corner of the block
};

/// A text laid out in design units.
struct TextBlock {
    const Typeface* face = nullptr;
    Size size;
    std::vector<PlacedGlyph> glyphs;
};

/// Maps font names to the fonts among the resources, and breaks and aligns lines.
class Typesetter {
public:
    explicit Typesetter(const Files& files) : files_(files) {}

    static std::vector<std::string> fontNames();
    /// Valid until the next call.
    const TextBlock& set(const TextLayout& layout);

private:
    const Typeface& faceNamed(std::string_view name);

    const Files& files_;
    std::map<std::pair<std::string_view, double>, Typeface> faces_; // by file and slant
    std::map<TextLayout, TextBlock> blocks_;
};

} // namespace glyph::desktop
