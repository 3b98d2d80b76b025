#pragma once

#include "game/rules/grid.hpp"

#include <array>
#include <map>
#include <set>
#include <span>
#include <string>
#include <unordered_set>

// The word list, and the search for its words on a board.

namespace glyph {

using Dictionary = std::unordered_set<std::string>;
using WordSet = std::set<std::string>;

/// One word for each line, trimmed and in upper case.
Dictionary readDictionary(std::string_view text);

/// How scenarios name the lengths that a target word can have.
inline constexpr std::array<std::string_view, 4> wordLengthNames{"two", "three", "four", "five"};

/// A path as the differences between its tile numbers.
using StepPattern = std::vector<int>;
/// By the name of the word length.
using PatternTable = std::map<std::string, std::vector<StepPattern>, std::less<>>;

/// One place on the board where a word can be read.
struct TargetPath {
    std::string word;
    /// Its tiles, in the order of its letters.
    std::vector<int> map;
};

namespace GameUtils {

/// The first step goes in any direction. Later ones are shifted down by a row, so that on a board
/// they only ever lead sideways or diagonally down.
PatternTable GetPatterns(int columns);
/// Every path of a pattern of those lengths that spells a word of the dictionary.
std::vector<TargetPath> GetTargetWords(const Grid& grid, std::string_view letters,
                                       const Dictionary& dictionary, std::span<const std::string> lengths);

} // namespace GameUtils
} // namespace glyph
