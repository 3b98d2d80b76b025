#pragma once

#include "engine/ports.hpp"

namespace glyph::desktop {

/// Measures one line of printable text in one font. Lengths are in bytes and end between characters; the
/// work done does not grow with the part of a text that lies beyond the line.
struct Ruler {
    Graphics& graphics;
    std::string font;
    double size;

    double width(std::string_view text) const;
    /// The longest start of the text that fits.
    std::size_t fittingStart(std::string_view text, double room) const;
    /// The longest end of the text that fits.
    std::size_t fittingEnd(std::string_view text, double room) const;
    /// The whole words that fit, with the blank after them; 0 when the first word does not.
    std::size_t fittingWords(std::string_view text, double room) const;
    /// What goes on an empty line: whole words, else a part of one, and at least one character.
    std::size_t lineLength(std::string_view text, double room) const;
    /// The place between two characters that is nearest to `x`.
    std::size_t offsetAt(std::string_view text, double x) const;
};

} // namespace glyph::desktop
