#pragma once

#include "desktop/graphics/texture.hpp"
#include "engine/ports.hpp"

namespace glyph::desktop {

/// A picture at one of its sizes, each half of the one before.
struct PictureLevel {
    Texture texture;
    /// The texels that the picture spans; less than the texture where halving rounded up.
    Size span;
    bool opaque;
    bool clearBorder;
    /// Of a large picture that is mostly empty, the parts worth drawing, as fractions of its size.
    std::vector<Bounds> sparseParts;
};

/// A picture whose pixels are decoded when it is first drawn, and only as finely as it is drawn.
class PictureFile : public Picture {
public:
    /// A file that may change is held by its `content`; a resource is read again from its path.
    PictureFile(const std::string& name, PixelSize pixels, std::filesystem::path path, std::string content);

    const std::string& content() const { return content_; }
    /// The level for drawing `pixelsPerUnit` pixels for each of its design units, from the variant
    /// with that suffix or the next best. None when the file turns out to be broken.
    const PictureLevel* levelFor(double pixelsPerUnit, std::string_view suffix,
                                 Bitmap::Channels channels) const;
    std::size_t textureBytes() const;
    void releaseTextures() const { pyramids_.clear(); }

private:
    struct Pyramid {
        std::filesystem::path variant;
        PixelSize size;
        std::map<int, std::unique_ptr<PictureLevel>> levels;
        bool broken = false;
    };

    Pyramid findVariant(std::string_view suffix) const;
    void decode(Pyramid& pyramid, Bitmap::Channels channels, int first, int last) const;

    PixelSize pixels_;
    std::filesystem::path path_;
    std::string content_;
    mutable std::map<std::pair<std::string_view, Bitmap::Channels>, Pyramid> pyramids_;
};

/// The size that a picture file states, read without loading all of it where that can be done.
std::optional<PixelSize> statedSizeOf(const std::filesystem::path& path);

} // namespace glyph::desktop
