#pragma once

#include "engine/geometry.hpp"

#include <array>

namespace glyph::map {

/// The map is a square of this side, with its origin at the top left.
inline constexpr double mapSide = 1000;
/// More ground above the square, so that the last spot can be drawn clear of the lives in the screen's
/// corner.
inline constexpr double headroom = 120;

/// The road in assets/pictures/saga_map.py runs under these.
inline constexpr std::array<Point, 31> spots{{
    {40, 960},  {135, 925}, {300, 961}, {500, 836}, {670, 868}, {800, 840}, {935, 750}, {900, 620},
    {785, 546}, {605, 625}, {505, 725}, {355, 740}, {280, 653}, {160, 617}, {90, 535},  {109, 395},
    {280, 402}, {430, 478}, {625, 488}, {800, 429}, {928, 340}, {942, 190}, {840, 91},  {705, 107},
    {663, 195}, {570, 265}, {450, 195}, {345, 140}, {240, 180}, {124, 160}, {62, 30},
}};

/// Past its last spot the path begins again: level 32 stands where level 1 did.
constexpr int firstOfLap(int level) {
    return level - (level - 1) % static_cast<int>(spots.size());
}

constexpr Point spotOf(int level) {
    return spots[level - firstOfLap(level)];
}

} // namespace glyph::map
