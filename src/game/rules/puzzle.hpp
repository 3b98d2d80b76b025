#pragma once

#include "game/rules/letters.hpp"
#include "game/rules/words.hpp"

namespace glyph {

/// One level's letters and the words that are still to be had from them.
class Puzzle {
public:
    Puzzle(std::string letters, const Dictionary& dictionary, std::span<const std::string> lengths);

    const Grid& grid() const { return grid_; }
    char letter(int tile) const { return letters_.at(tile - 1); }
    bool infected(int tile) const { return letter(tile) == decayedLetter; }

    /// The words that are not found yet and have a path without a decayed tile.
    const WordSet& target_words() const { return target_words_; }
    /// The paths without a decayed tile.
    const std::vector<TargetPath>& target_word_map() const { return target_word_map_; }
    const WordSet& found_words() const { return found_words_; }

    void markFound(const std::string& word);
    /// The tile's letter is lost, and with it every path through it.
    void decay(int tile);
    /// The sound tiles beside this one; empty when the decay has to jump.
    std::vector<int> soundNeighbors(int tile) const;
    std::vector<int> soundTiles() const;

private:
    void updateTargetWords();

    Grid grid_;
    std::string letters_;
    std::vector<TargetPath> target_word_map_;
    WordSet target_words_;
    WordSet found_words_;
};

} // namespace glyph
