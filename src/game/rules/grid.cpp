/*
 * Numbers the tiles, lists each one's neighbours once at construction, and converts between tiles
 * and points. Both the neighbour lists and hitTest go through tileAt, which rejects places without
 * a tile.
 */
#include "game/rules/grid.hpp"

#include <array>
#include <cmath>

namespace glyph {
namespace {

constexpr std::array<Direction, 8> neighborOrder{
    {{1, 0}, {1, -1}, {1, 1}, {-1, 0}, {-1, -1}, {-1, 1}, {0, 1}, {0, -1}}};

std::optional<int> tileAt(int column, int row, int tileCount) {
    // The column must be checked by itself: column 6 of row 0 would otherwise pass as tile 7. Rows
    // too far down exceed tileCount.
    const int tile = row * Grid::col_max + column + 1;
    if (column < 0 || column >= Grid::col_max || row < 0 || tile > tileCount) return std::nullopt;
    return tile;
}

} // namespace

Grid::Grid(int tileCount) : neighbors_(tileCount) {
    for (int index = 0; index < tileCount; ++index)
        for (const Direction step : neighborOrder)
            if (const auto tile = tileAt(index % col_max + step.x, index / col_max + step.y, tileCount))
                neighbors_[index].push_back(*tile);
}

Point Grid::centerOf(int tile) {
    const int row = (tile - 1) / col_max, column = (tile - 1) % col_max;
    return {column * tileSize, row * tileSize};
}

bool Grid::adjacent(int from, int to) const {
    const std::vector<int>& around = neighbors(from);
    return std::ranges::find(around, to) != around.end();
}

TileHit Grid::hitTest(Point point) const {
    constexpr double half = tileSize / 2;
    if (!Bounds{-half, -half, x_width - half, height() - half}.contains(point)) return {};
    // A point on a shared edge belongs to the left or upper tile: 25 gives cell 0, 26 gives cell
    // 1.
    const auto cell = [](double along) { return static_cast<int>(std::ceil((along + half) / tileSize)) - 1; };
    const auto tile = tileAt(cell(point.x), cell(point.y), tileCount());
    // The rectangle tested above includes the gap after a short last row.
    if (!tile) return {};
    const Point center = centerOf(*tile);
    // An offset of (15, 10) sums to 25 and is clean; (15, 15) is not.
    return {tile, std::abs(point.x - center.x) + std::abs(point.y - center.y) <= half};
}

// Works on ids alone: from 8 to 3 is -5, one up and one right with six per row. Pass real
// neighbours, since row ends are not checked.
Direction GameUtils::GetRelativePos(int from, int to, int perRow) {
    for (const Direction step : neighborOrder)
        if (to == from + step.y * perRow + step.x) return step;
    return {};
}

} // namespace glyph
