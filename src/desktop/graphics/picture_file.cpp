/*
 * Decodes pictures on demand into pyramids of textures, one for each pair of suffix and channels.
 * levelFor looks up the pyramid or has findVariant choose its file, works out the level for the
 * drawing scale and calls decode if that level is missing. The pyramids are a cache behind const
 * methods: releaseTextures empties it, which ends the life of the levels handed out, and the next
 * levelFor starts afresh.
 */
#include "desktop/graphics/picture_file.hpp"

#include "desktop/system/disk.hpp"

#include <cmath>

namespace glyph::desktop {

namespace {

int coarsestLevel(PixelSize size, Bitmap::Channels channels) {
    // A mask needs some pixels between its borders.
    const int side =
        channels == Bitmap::grey ? std::min(size.width, size.height) : std::max(size.width, size.height);
    // A side of 100 gives 3, since 100, 50 and 25 are still at least 16 and 12 is not. A side
    // below 16 gives 0.
    int level = 0;
    while (side >> level >= 16) ++level;
    return level;
}

/// Smooth sampling stays clean up to about 1.7 texels a pixel.
int levelForShrinking(double texelsPerPixel, int coarsest) {
    if (!(texelsPerPixel > 1)) return 0;
    // The 0.2 moves the switch to a coarser level down to about 1.74 texels a pixel: 1.7 gives
    // 0.97 and level 0, 1.8 gives 1.05 and level 1. The limit is applied before the cast because
    // an infinite ratio does not fit an int.
    return static_cast<int>(std::min<double>(std::log2(texelsPerPixel) + 0.2, coarsest));
}

std::vector<Bounds> sparsePartsOf(const Bitmap& bitmap) {
    constexpr int cells = 24;
    const bool large = std::min(bitmap.size.width, bitmap.size.height) >= 256;
    if (!large || bitmap.channels != Bitmap::rgba || !bitmap.hasClearBorder()) return {};
    std::vector<Bounds> parts = bitmap.inkedCells(cells);
    // Beyond 288 parts, half the grid, separate quads are not worth it; an empty list has
    // paintImage draw the picture in one piece.
    if (parts.size() > cells * cells / 2) parts.clear();
    return parts;
}

std::vector<std::string_view> variantsByPreference(std::string_view suffix) {
    if (suffix == "@4x") return {"@4x", "@2x"};
    if (suffix == "@2x") return {"@2x", "@4x"};
    return {};
}

} // namespace

std::optional<PixelSize> statedSizeOf(const std::filesystem::path& path) {
    // PNG and GIF state their size in the first few bytes, but a JPEG may put long metadata before
    // it, which takes the second, full read.
    if (const auto size = statedSize(readFile(path, 1024).value_or(""))) return size;
    return statedSize(readFile(path).value_or(""));
}

PictureFile::PictureFile(const std::string& name, PixelSize pixels, std::filesystem::path path,
                         std::string content)
    : pixels_(pixels), path_(std::move(path)), content_(std::move(content)) {
    file = name;
    size = {static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
}

PictureFile::Pyramid PictureFile::findVariant(std::string_view suffix) const {
    for (const std::string_view candidate : variantsByPreference(suffix)) {
        auto variant = path_;
        variant.replace_filename(path_.stem().concat(candidate).concat(path_.extension().native()));
        if (const auto stated = statedSizeOf(variant)) return {variant, *stated};
    }
    return {path_, pixels_};
}

const PictureLevel* PictureFile::levelFor(double pixelsPerUnit, std::string_view suffix,
                                          Bitmap::Channels channels) const {
    // Held content has no variants, so every suffix shares one pyramid.
    if (!content_.empty()) suffix = "";
    auto found = pyramids_.find({suffix, channels});
    if (found == pyramids_.end())
        found = pyramids_.emplace(std::pair(suffix, channels), findVariant(suffix)).first;
    Pyramid& pyramid = found->second;

    const int coarsest = coarsestLevel(pyramid.size, channels);
    // A variant 400 wide of a picture 100 wide, drawn at 1 pixel a unit, has 4 texels a pixel and
    // gives level 2.
    const int level = levelForShrinking(pyramid.size.width / (size.width * pixelsPerUnit), coarsest);
    if (!pyramid.broken && !pyramid.levels.contains(level)) {
        // A picture that is wanted at a second size is being animated, and will want the others too.
        const bool animated = !pyramid.levels.empty();
        decode(pyramid, channels, animated ? 0 : level, animated ? coarsest : level);
    }
    // A failed decode is remembered in broken and not tried again for this pyramid.
    return pyramid.broken ? nullptr : pyramid.levels.at(level).get();
}

void PictureFile::decode(Pyramid& pyramid, Bitmap::Channels channels, int first, int last) const {
    auto bitmap =
        decodePicture(content_.empty() ? readFile(pyramid.variant).value_or("") : content_, channels);
    pyramid.broken = !bitmap;
    if (!bitmap) return;

    Size span{static_cast<double>(bitmap->size.width), static_cast<double>(bitmap->size.height)};
    // Starts at 0 even when first is higher, as each level is made from the one before.
    for (int level = 0; level <= last; ++level) {
        if (level > 0) {
            bitmap = bitmap->halved();
            span = {span.width / 2, span.height / 2};
        }
        // Existing levels are kept, so pointers that levelFor returned earlier stay valid.
        if (level >= first && !pyramid.levels.contains(level))
            pyramid.levels[level].reset(new PictureLevel{Texture(*bitmap), span, bitmap->isOpaque(),
                                                         bitmap->hasClearBorder(), sparsePartsOf(*bitmap)});
    }
}

std::size_t PictureFile::textureBytes() const {
    std::size_t total = 0;
    for (const auto& [key, pyramid] : pyramids_)
        for (const auto& [index, level] : pyramid.levels) total += level->texture.bytes();
    return total;
}

} // namespace glyph::desktop
