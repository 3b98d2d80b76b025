/*
 * Rasterises each glyph once for its key and packs it on shelves, rows of similar height, across
 * square grey pages. Looking up a new glyph finds or opens a shelf, pastes the image and remembers
 * where it went. Shelves point to pages and glyphs hold texture numbers, so all three are thrown
 * away together.
 */
#include "desktop/graphics/glyph_atlas.hpp"

namespace glyph::desktop {

namespace {

constexpr int pageSide = 512;
constexpr std::size_t maxPages = 16;

/// A clear pixel all round lets a turned or scaled glyph fade out, and keeps its neighbours away.
Bitmap withMargin(const Bitmap& coverage) {
    Bitmap padded({coverage.size.width + 2, coverage.size.height + 2}, Bitmap::grey);
    for (int y = 0; y < coverage.size.height; ++y)
        std::copy_n(coverage.at(0, y), coverage.size.width, padded.at(1, y + 1));
    return padded;
}

} // namespace

const AtlasGlyph& GlyphAtlas::find(const GlyphKey& key) {
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    // Glyphs without ink are remembered too, with texture 0, and are not rasterised again.
    if (isNew) entry->second = add(key.face->rasterise(key.index, {key.emWidth, key.emHeight}, key.shift));
    return entry->second;
}

AtlasGlyph GlyphAtlas::add(const GlyphImage& image) {
    const Bitmap padded = withMargin(image.coverage);
    const auto [width, height] = padded.size;
    // With its margin a glyph must fit a page, so its image may be 510 pixels a side at most.
    if (image.coverage.bytes.empty() || width > pageSide || height > pageSide) return {};

    Shelf& shelf = shelfFor(padded.size);
    shelf.page->paste(padded, shelf.used, shelf.top);
    // Up to the middle of the margin, beyond which sampling would reach the next glyph.
    const Bounds inner{0.5, 0.5, width - 0.5, height - 0.5};
    const Transform toPage =
        Transform{.a = 1.0 / pageSide, .d = 1.0 / pageSide} * Transform::moving(shelf.used, shelf.top);
    // Moves on only after the place on the page was worked out from the old value.
    shelf.used += width;
    return {shelf.page->id(), Transform::moving(image.left - 1, image.top - 1)(inner), toPage(inner)};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(PixelSize size) {
    // A height of 14 becomes 16 and accepts shelves of 16 to 24, which limits wasted space.
    const int height = (size.height + 7) / 8 * 8;
    for (Shelf& shelf : shelves_)
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + size.width <= pageSide)
            return shelf;

    // Without shelves the top counts as a full page, which forces a new one. Pages live in a
    // deque, so adding one leaves the shelves' pointers valid.
    int top = shelves_.empty() ? pageSide : shelves_.back().top + shelves_.back().height;
    if (top + height > pageSide) {
        pages_.emplace_back(Bitmap({pageSide, pageSide}, Bitmap::grey));
        top = 0;
    }
    return shelves_.emplace_back(Shelf{&pages_.back(), top, height});
}

bool GlyphAtlas::trim() {
    if (pages_.size() <= maxPages) return false;
    glyphs_.clear();
    shelves_.clear();
    pages_.clear();
    return true;
}

std::size_t GlyphAtlas::textureBytes() const {
    return pages_.size() * pageSide * pageSide;
}

} // namespace glyph::desktop
