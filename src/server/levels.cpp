#include "server/levels.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace glyph::server {
namespace {

struct Range {
    int first;
    int last;
};

// Within a stage, the pace and the target move evenly from their first value to their last.
struct Stage {
    Range levels;
    Range word_length;
    Range decay_speed;
    Range success;
};

constexpr std::array<Stage, 4> stages{{
    {{1, 3}, {2, 3}, {3000, 3000}, {3, 5}},
    {{4, 9}, {2, 4}, {2800, 2300}, {6, 11}},
    {{10, 19}, {3, 4}, {2300, 2000}, {9, 13}},
    {{20, 60}, {3, 5}, {2000, 1200}, {13, 13}},
}};

constexpr std::array length_names{"", "", "two", "three", "four", "five"};
constexpr int board_side = 6;
constexpr std::int64_t levels_ahead = 100;
// Levels between this one and the player's own are left out, so that a wild level number cannot make a
// reply of any size.
constexpr std::int64_t last_level_always_sent = 1000;

Json scenario(std::int64_t level) {
    const int like = static_cast<int>(std::min<std::int64_t>(level, stages.back().levels.last));
    const Stage& stage =
        *std::ranges::find_if(stages, [like](const Stage& s) { return like <= s.levels.last; });
    const double progress = double(like - stage.levels.first) / (stage.levels.last - stage.levels.first);
    const auto along = [progress](Range range) {
        return std::lround(std::lerp(range.first, range.last, progress));
    };

    Json record;
    record["saga_order"] = level;
    record["columns"] = board_side;
    record["rows"] = board_side;
    record["success"] = along(stage.success);
    record["decay_speed"] = along(stage.decay_speed);
    for (int length = stage.word_length.first; length <= stage.word_length.last; ++length)
        record["word_length"].push_back(length_names[length]);
    return record;
}

} // namespace

Json scenariosFor(std::int64_t player_level) {
    Json scenarios;
    for (std::int64_t level = 1; level <= player_level + levels_ahead; ++level) {
        if (level > last_level_always_sent) level = std::max(level, player_level);
        scenarios[std::to_string(level)] = scenario(level);
    }
    return scenarios;
}

} // namespace glyph::server
