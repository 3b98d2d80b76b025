/*
 * Scans pixels for transparency and shrinks pictures by averaging, without changing the bitmap it
 * works on. The scans look at a pixel's last byte, which is the alpha in colour and the coverage
 * in grey, and stop at the first pixel that settles the answer.
 */
#include "desktop/graphics/bitmap.hpp"

#include <algorithm>

namespace glyph::desktop {

bool Bitmap::isOpaque() const {
    // Grey pixels have no alpha byte, and the steps of four below would misread them.
    if (channels == grey) return true;
    for (const std::uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel < end; pixel += rgba)
        if (pixel[3] != 255) return false;
    return true;
}

bool Bitmap::hasClearBorder() const {
    if (channels == grey) return false;
    for (int x = 0; x < size.width; ++x)
        if (at(x, 0)[3] != 0 || at(x, size.height - 1)[3] != 0) return false;
    for (int y = 0; y < size.height; ++y)
        if (at(0, y)[3] != 0 || at(size.width - 1, y)[3] != 0) return false;
    return true;
}

std::vector<Bounds> Bitmap::inkedCells(int cells) const {
    // Smooth sampling reaches into the pixels around a cell.
    constexpr int reach = 2;
    const auto inked = [&](int column, int row) {
        // With a width of 100 and 8 cells, column 1 is pixels 12 to 24, searched from 10 to 26.
        // Ink near a shared edge therefore counts for both cells.
        const int right = std::min((column + 1) * size.width / cells + reach, size.width);
        const int bottom = std::min((row + 1) * size.height / cells + reach, size.height);
        for (int y = std::max(row * size.height / cells - reach, 0); y < bottom; ++y)
            for (int x = std::max(column * size.width / cells - reach, 0); x < right; ++x)
                if (at(x, y)[channels - 1] != 0) return true;
        return false;
    };
    const double side = 1.0 / cells;
    std::vector<Bounds> found;
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column)
            if (inked(column, row))
                found.push_back({column * side, row * side, (column + 1) * side, (row + 1) * side});
    return found;
}

Bitmap Bitmap::halved() const {
    // The two rows, or columns, that make up one of the result.
    const auto sources = [this](int index, int count) {
        const int last = count - 1;
        // Grey 8 wide pairs (0,0), (2,3), (4,5), (7,7), so the outer pixels are never blended with
        // their neighbours. Colour 5 wide pairs (0,1), (2,3), (4,4).
        if (channels == grey && index == 0) return std::pair(0, 0);
        if (channels == grey && index == last / 2) return std::pair(last, last);
        return std::pair(2 * index, std::min(2 * index + 1, last));
    };

    Bitmap half({(size.width + 1) / 2, (size.height + 1) / 2}, channels);
    std::vector<std::pair<int, int>> columns;
    for (int x = 0; x < half.size.width; ++x) columns.push_back(sources(x, size.width));

    std::uint8_t* out = half.bytes.data();
    for (int y = 0; y < half.size.height; ++y) {
        const auto [above, below] = sources(y, size.height);
        const std::uint8_t* upper = at(0, above);
        const std::uint8_t* lower = at(0, below);
        for (const auto& column : columns) {
            const int left = column.first * channels;
            const int right = column.second * channels;
            // Adding 2 rounds to the nearest value: 0, 0, 1, 1 gives 1. Premultiplied colours can
            // be averaged like this without clear pixels tinting the result.
            for (int c = 0; c < channels; ++c)
                *out++ = (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4;
        }
    }
    return half;
}

} // namespace glyph::desktop
