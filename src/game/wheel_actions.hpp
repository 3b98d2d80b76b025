#pragma once

#include "frame/app.hpp"

// The player layer's part in a wheel level.

namespace glyph::user {

/// Takes one bust. The last one ends the turn; otherwise the player may move again.
void levelBust(App& app);
/// Clears the keyboard and the wheel away after a lost life.
void resetPlayboard(App& app);
/// Uncovers every hidden tile, for 1000 points each.
void awardBonus(App& app);

/// The game's definition of gameTurnResult, which scores by points and knows rounds.
bool wheelTurnResult(App& app, int outcome);

} // namespace glyph::user
