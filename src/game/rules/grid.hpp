#pragma once

#include "engine/geometry.hpp"

#include <vector>

// Where the tiles lie. They are numbered from 1, row by row from the top left.

namespace glyph {

struct TileHit {
    /// Absent when the point is off the board.
    std::optional<int> tile;
    /// The point lies in the diamond inscribed in the tile.
    bool clean_touch = false;
};

/// Always six tiles to a row; the last row may be short. The first tile's centre is the origin.
class Grid {
public:
    static constexpr int col_max = 6;
    static constexpr double tileSize = 50;
    static constexpr double x_width = col_max * tileSize;

    explicit Grid(int tileCount);

    int tileCount() const { return static_cast<int>(neighbors_.size()); }
    double height() const { return (tileCount() + col_max - 1) / col_max * tileSize; }
    static Point centerOf(int tile);

    const std::vector<int>& neighbors(int tile) const { return neighbors_.at(tile - 1); }
    bool adjacent(int from, int to) const;
    TileHit hitTest(Point point) const;

private:
    std::vector<std::vector<int>> neighbors_;
};

/// Each of x and y is -1, 0 or 1; y grows downwards.
struct Direction {
    int x = 0;
    int y = 0;
    bool operator==(const Direction&) const = default;
};

namespace GameUtils {
/// The direction from a tile to its neighbour; none for a tile further away.
Direction GetRelativePos(int from, int to, int perRow);
} // namespace GameUtils

} // namespace glyph
