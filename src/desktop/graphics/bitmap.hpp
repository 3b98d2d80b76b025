#pragma once

#include "engine/geometry.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glyph::desktop {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

/// The longest side of a picture, which every graphics driver can hold.
inline constexpr int maxPictureSide = 4096;

/// Rows from the top, without padding. A pixel is one grey byte, or premultiplied red, green, blue, alpha.
struct Bitmap {
    enum Channels { grey = 1, rgba = 4 };

    PixelSize size;
    Channels channels = rgba;
    std::vector<std::uint8_t> bytes;

    Bitmap(PixelSize pixels, Channels kind)
        : size(pixels), channels(kind), bytes(std::size_t{1} * pixels.width * pixels.height * kind) {}

    const std::uint8_t* at(int x, int y) const { return bytes.data() + (y * size.width + x) * channels; }
    std::uint8_t* at(int x, int y) { return bytes.data() + (y * size.width + x) * channels; }

    bool isOpaque() const;
    /// Whether the outermost pixels are all transparent.
    bool hasClearBorder() const;
    /// Of a grid of `cells` by `cells`, those in or beside which something shows, as fractions of the size.
    std::vector<Bounds> inkedCells(int cells) const;
    /// Half the size, rounded up. A grey one keeps its border, which a mask continues for ever.
    Bitmap halved() const;
};

/// The size that the start of a PNG, JPEG or GIF file states.
std::optional<PixelSize> statedSize(std::string_view file);
/// Absent when the file is broken or cut short.
std::optional<Bitmap> decodePicture(std::string_view file, Bitmap::Channels channels);

enum class PictureFormat { png, jpeg };
/// The content of a picture file, without the alpha. Throws an Error when it cannot.
std::string encodePicture(const Bitmap& bitmap, PictureFormat format);

} // namespace glyph::desktop
