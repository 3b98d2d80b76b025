#pragma once

#include "engine/time.hpp"

#include <map>
#include <optional>
#include <string>

namespace glyph {

/// A sheet in "images/sprite_sheets/" and how it plays.
struct SpriteRecord {
    std::string img;
    /// Of one frame; 1 by 1 marks a still image.
    double width = 1, height = 1;
    int numFrames = 1;
    Millis totalTime = 1s;
    int loopParam = 1; // passes; 0 is for ever
    std::string id;
};

/// Replaced whole by each game module that is installed.
struct ContentTable {
    struct Info {
        std::map<std::string, SpriteRecord> sprite_info;
        /// Seconds by which the device's clock runs ahead.
        std::optional<std::int64_t> time_offset;
    } info;
};

} // namespace glyph
