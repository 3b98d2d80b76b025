#pragma once

#include "game/play/letter_board.hpp"

// The board in play: the swipes on it and the words that it asks for.

namespace glyph::GameUtils {

/// Empty, with a console line, when the word list cannot be read.
Dictionary MakeDictionary(App& app);
/// The current game's board, under a layer that takes every touch on the screen.
Ref<Group> GetLetterBoard(App& app, const Dictionary& dictionary);

} // namespace glyph::GameUtils

namespace glyph::game {

/// Chimes, and shows another of the board's target words; with none left the Find bar stays as it is.
void setNewTarget(App& app);
/// Drops the word being traced, without a verdict.
void abandonSwipe(LetterBoard& board);

} // namespace glyph::game
