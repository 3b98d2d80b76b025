#pragma once

#include "engine/color.hpp"

/// The colours of the desktop's sheets, fields and web pages. They are plain and light, so that what
/// belongs to the system is not mistaken for the game.
namespace glyph::desktop::style {

inline constexpr Color paper{1, 1, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color dim{0, 0, 0, 0.6};
inline constexpr Color ink = Color::from255(24, 30, 42);
inline constexpr Color softInk = Color::from255(84, 94, 110);
inline constexpr Color outline = Color::from255(178, 186, 198);
inline constexpr Color quiet = Color::from255(233, 237, 243);
inline constexpr Color accent = Color::from255(16, 104, 204);
inline constexpr Color accentOnDark = Color::from255(130, 196, 255);
inline constexpr Color caution = Color::from255(255, 226, 140);

} // namespace glyph::desktop::style
