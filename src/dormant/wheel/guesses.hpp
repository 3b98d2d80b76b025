#pragma once

#include "game/wheel_rules.hpp"

// What the keys do.

namespace glyph {
namespace wheel {

/// Uncovers and scores a letter: at the value of the last spin, or for the price of a `bought` vowel.
void callLetter(App& app, const std::string& letter, bool bought);

/// Writes the letter on the next free tile; false when there is none.
bool typeGuess(App& app, const std::string& letter);
void eraseGuess(App& app);
void highlightNextGuess(App& app);

/// Takes a bust, once the player has had time to read why.
void bustSoon(App& app);

} // namespace wheel

namespace GameUtils {

/// A right attempt solves the level and a wrong one costs a bust; an incomplete one does nothing.
bool CheckGuess(App& app);
/// For a rebuilt play screen: takes up a stored miss, and gives the message to show.
std::optional<StatusMessage> HandleExistingGuessResult(App& app);

} // namespace GameUtils
} // namespace glyph
