#pragma once

#include <string>
#include <vector>

namespace glyph {

enum class WheelMode { standard, safe, gamble, yolo };

namespace wheel {

inline constexpr int wedgeCount = 20;

std::string nameOf(WheelMode mode);

} // namespace wheel

namespace GameUtils {

/// From the left of the mode's strip: a number of points, "bankrupt", "turn_loss" or "freespin".
std::vector<std::string> GetWheelValues(WheelMode mode);

} // namespace GameUtils
} // namespace glyph
