#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glyph {

/// The game's own functions on a captured stack, one a line, innermost first.
std::string tracebackText(const std::vector<std::uintptr_t>& stack);

} // namespace glyph
