#pragma once

#include "frame/app.hpp"

namespace glyph {
namespace wheel {

/// In capitals, as the keyboards type them. A character of several bytes stays whole.
std::vector<std::string> charactersOf(const std::string& text);
bool isVowel(const std::string& character);
bool isLetter(const std::string& character);

} // namespace wheel

namespace GameUtils {

/// The alphabet, or its five vowels.
std::vector<std::string> GetLetters(bool vowelsOnly);
/// Adds `counts` to each of the player's `phrases`; false when there are none.
bool SyntisizePhrases(App& app);

} // namespace GameUtils
} // namespace glyph
