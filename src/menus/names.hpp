#pragma once

#include "frame/format.hpp"

namespace glyph {

/// A text from the server, cut where a label that shrinks to fit it would stop being legible.
inline std::string shortened(const std::string& text, std::size_t bytes = 24) {
    return text.size() <= bytes ? text : cutTo(text, bytes - 3) + "...";
}

} // namespace glyph
