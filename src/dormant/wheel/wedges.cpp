/*
 * Reads the wheel's wedge values from one whitespace-separated table built into the program, in
 * which the first row holds the names of the modes.
 */
#include "dormant/wheel/wedges.hpp"

#include <iterator>
#include <sstream>

namespace glyph {
namespace {

/// A column for each mode, in their order, under its name.
constexpr const char* wedgeTable =
#include <wheel_wedges.inc>
    ;
constexpr std::size_t modeCount = 4;

std::vector<std::string> columnOf(WheelMode mode) {
    std::istringstream table(wedgeTable);
    const std::vector<std::string> cells(std::istream_iterator<std::string>(table), {});
    std::vector<std::string> column;
    // The cells run row by row, so gamble, with index 2, takes cells 2, 6, 10 and so on.
    for (auto i = static_cast<std::size_t>(mode); i < cells.size(); i += modeCount)
        column.push_back(cells[i]);
    return column;
}

} // namespace

std::string wheel::nameOf(WheelMode mode) {
    return columnOf(mode).front();
}

std::vector<std::string> GameUtils::GetWheelValues(WheelMode mode) {
    const std::vector<std::string> column = columnOf(mode);
    return {column.begin() + 1, column.end()};
}

} // namespace glyph
