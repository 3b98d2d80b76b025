#pragma once

#include "game/rules/puzzle.hpp"

namespace glyph {

/// The letters traced since the last word ended.
struct TracedWord {
    std::string current_word;
    int potential_score = 0;
    std::optional<int> last_tile;
};

enum class SwipeStep { ignore, take, endWord };

/// One stroke of the finger. A word may end before the finger lifts, and another begin.
struct Swipe {
    std::set<int> tiles_touched;
    TracedWord word;
    /// The miss feedback has played, which it does once in a swipe.
    bool touch_ended = false;
    bool scored = false;

    /// The first tile may be touched anywhere. Later ones count only inside their diamonds, which
    /// keeps a diagonal move from catching the corners of the tiles beside it.
    SwipeStep judge(const Puzzle& puzzle, const TileHit& hit) const;
    void take(const Puzzle& puzzle, int tile);
};

} // namespace glyph
