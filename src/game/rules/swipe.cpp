/*
 * Judges each touch of a stroke and, for a tile that is to be taken, adds its letter and value to
 * the word.
 */
#include "game/rules/swipe.hpp"

namespace glyph {

SwipeStep Swipe::judge(const Puzzle& puzzle, const TileHit& hit) const {
    if (!hit.tile) return SwipeStep::endWord;
    const int tile = *hit.tile;
    const bool usable = !puzzle.infected(tile) && !tiles_touched.contains(tile);
    // The last tile is ignored even on a clean touch, as the finger may rest on it; an earlier
    // tile touched cleanly ends the word.
    if ((!usable && !hit.clean_touch) || tile == word.last_tile) return SwipeStep::ignore;
    if (!usable || (word.last_tile && !puzzle.grid().adjacent(*word.last_tile, tile)))
        return SwipeStep::endWord;
    return hit.clean_touch || tiles_touched.empty() ? SwipeStep::take : SwipeStep::ignore;
}

// Expects a tile that `judge` let through, since `letterValue` throws for a decayed one.
void Swipe::take(const Puzzle& puzzle, int tile) {
    tiles_touched.insert(tile);
    word.last_tile = tile;
    word.current_word += puzzle.letter(tile);
    word.potential_score += letterValue(puzzle.letter(tile));
}

} // namespace glyph
