#pragma once

#include "desktop/graphics/bitmap.hpp"

namespace glyph::desktop {

/// Pixels in the graphics driver, sampled smoothly and with their edge continued. Made, changed and
/// destroyed only while its context is current.
class Texture {
public:
    explicit Texture(const Bitmap& bitmap) : Texture(bitmap.size, bitmap.channels, bitmap.bytes.data()) {}
    /// Without pixels it is there to be drawn into.
    Texture(PixelSize size, Bitmap::Channels channels, const std::uint8_t* pixels = nullptr);
    Texture(const Texture&) = delete;
    ~Texture();

    void paste(const Bitmap& bitmap, int x, int y);

    unsigned id() const { return id_; }
    PixelSize size() const { return size_; }
    std::size_t bytes() const { return std::size_t{1} * size_.width * size_.height * channels_; }

private:
    unsigned id_ = 0;
    PixelSize size_;
    Bitmap::Channels channels_;
};

} // namespace glyph::desktop
