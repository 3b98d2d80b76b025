#pragma once

#include "frame/progress_bar.hpp"
#include "game/play/bars.hpp"
#include "game/play/board_stars.hpp"
#include "game/play/letter_board.hpp"

namespace glyph::game {

/// The word game's part of the current game. Each visit of the play screen sets it anew.
struct WordGame {
    Ref<PageGroup> page;
    Ref<BoardStars> board_stars;
    Ref<ProgressBarObject> tgt_progress;
    Ref<WordBar> target_display;
    Ref<LetterBoard> board;
    Ref<GuessBar> word_display;
    Ref<FoundBox> score_display;
};

/// Throws before the first level.
WordGame& wordGame(App& app);

/// False once the board's level is over or its screen is left. Whatever was delayed asks this first:
/// the board of an earlier visit lives on until the change of screens is complete.
bool isInPlay(App& app, const Ref<LetterBoard>& board);

} // namespace glyph::game
