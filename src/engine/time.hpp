#pragma once

#include <chrono>

namespace glyph {

using namespace std::chrono_literals;

/// Game time and spans of it.
using Millis = std::chrono::duration<double, std::milli>;

inline constexpr Millis frameTime{1000.0 / 60};

} // namespace glyph
