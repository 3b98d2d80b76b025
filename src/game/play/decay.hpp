#pragma once

#include "game/play/letter_board.hpp"

namespace glyph::game {

/// Starts the level's clock: a tile decays, and after a pause one beside it, until no target word
/// is left or the board is no longer in play.
void do_infection(App& app, const Ref<LetterBoard>& board);

} // namespace glyph::game
