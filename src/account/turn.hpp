#pragma once

#include "frame/app.hpp"

namespace glyph {

/// How a turn ended. Any other number ends it without stars.
namespace TurnOutcome {
inline constexpr int lost = 0;
inline constexpr int killed = 1;
inline constexpr int solved = 5;
} // namespace TurnOutcome

/// How a level ended. The word game reads none of it: it looks at the current game.
struct OutcomeOptions {
    bool won = false;
    int level = 1;
    double score = 0;
    /// The player left with the exit button.
    bool quit = false;
};

namespace user {

/// Ends the turn of the current game; false when nothing was done.
bool gameTurnResult(App& app, int outcome);
/// Forgets the current game and the fields of its turn. The saved progress stays.
void clearCurrentGame(App& app);

/// The framework's end of a turn, which scores by time.
bool frameworkTurnResult(App& app, int outcome);

} // namespace user
} // namespace glyph
