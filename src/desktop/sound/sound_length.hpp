#pragma once

#include "engine/time.hpp"

#include <optional>
#include <string_view>

namespace glyph::desktop {

/// How long a WAV or MP3 file plays, found without decoding it; absent for anything else.
std::optional<Millis> soundLength(std::string_view bytes);

} // namespace glyph::desktop
