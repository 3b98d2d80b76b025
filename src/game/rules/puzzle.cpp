/*
 * Keeps the words still to be had in step with the letters and the found words. The constructor
 * searches the board once; from then on `decay` only removes paths, and each change rebuilds
 * `target_words_` from the paths that are left.
 */
#include "game/rules/puzzle.hpp"

#include "frame/tables.hpp"

namespace glyph {

// `grid_` is declared before `letters_`, so `letters` is counted before it is moved from; the
// search then reads both members.
Puzzle::Puzzle(std::string letters, const Dictionary& dictionary, std::span<const std::string> lengths)
    : grid_(count(letters)), letters_(std::move(letters)),
      target_word_map_(GameUtils::GetTargetWords(grid_, letters_, dictionary, lengths)) {
    updateTargetWords();
}

void Puzzle::markFound(const std::string& word) {
    found_words_.insert(word);
    updateTargetWords();
}

void Puzzle::decay(int tile) {
    letters_.at(tile - 1) = decayedLetter;
    // A word stays a target while another of its paths avoids the tile.
    std::erase_if(target_word_map_, [tile](const TargetPath& path) { return in_table(tile, path.map); });
    updateTargetWords();
}

std::vector<int> Puzzle::soundNeighbors(int tile) const {
    std::vector<int> tiles = grid_.neighbors(tile);
    std::erase_if(tiles, [this](int neighbor) { return infected(neighbor); });
    return tiles;
}

std::vector<int> Puzzle::soundTiles() const {
    std::vector<int> tiles;
    for (int tile = 1; tile <= grid_.tileCount(); ++tile)
        if (!infected(tile)) tiles.push_back(tile);
    return tiles;
}

void Puzzle::updateTargetWords() {
    target_words_.clear();
    for (const TargetPath& path : target_word_map_)
        if (!found_words_.contains(path.word)) target_words_.insert(path.word);
}

} // namespace glyph
