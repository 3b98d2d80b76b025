#pragma once

#include "engine/random.hpp"

#include <string>

// The alphabet: how often each letter is drawn, and what it is worth.

namespace glyph {

/// The letter of a tile that has decayed.
inline constexpr char decayedLetter = '*';
inline constexpr int letterWeightSum = 15832;

/// The upper-case letter that a draw from 1 to `letterWeightSum` selects.
char letterForDraw(int draw);
int letterValue(char letter);
/// The sum of a word's tile values times the factor for its length, rounded down.
int wordPoints(int valueSum, std::size_t length);

namespace GameUtils {

char GetRandomLetter(Random& random);
/// Reseeds the generator with the clock, so that the whole level follows from that second.
std::string GetBoardLetters(Random& random, std::int64_t clock, int tileCount);

} // namespace GameUtils
} // namespace glyph
