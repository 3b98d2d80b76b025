#pragma once

#include "frame/progress_bar.hpp"
#include "game/play/bars.hpp"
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

/// Covers the screen, so that nothing more can be tapped.
void blockScreen(App& app);
/// Opens the current level through a circle that grows from that point, given from the screen's centre.
void openCurrentLevel(App& app, Point circle = {});
/// Blocks the screen at once and opens the level a moment later.
void startCurrentLevel(App& app, Point circle = {});

} // namespace glyph::game
