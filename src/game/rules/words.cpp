/*
 * Reads the word list and finds its words on a board. `GetPatterns` grows step patterns one letter
 * at a time, and `GetTargetWords` lays each pattern of the wanted lengths on every start tile,
 * keeping the walks that stay on the board and spell a word.
 */
#include "game/rules/words.hpp"

#include "frame/format.hpp"

namespace glyph {
namespace {

/// Whether one more step would land on a tile that the pattern has passed.
bool revisits(const StepPattern& pattern, int step) {
    // Adds up the steps backwards from the newest; a sum of 0 means a return to an earlier tile.
    // After {1, 8} a step of -9 gives -9, -1, 0 and is refused. A step of 0 is refused at once.
    int distance = step;
    for (auto earlier = pattern.rbegin(); distance != 0 && earlier != pattern.rend(); ++earlier)
        distance += *earlier;
    return distance == 0;
}

std::vector<StepPattern> extended(const std::vector<StepPattern>& patterns, std::span<const int> steps,
                                  int shift) {
    std::vector<StepPattern> longer;
    for (const int step : steps)
        for (const StepPattern& pattern : patterns)
            if (!revisits(pattern, step + shift)) longer.emplace_back(pattern).push_back(step + shift);
    return longer;
}

/// False when the pattern leaves the board or jumps. The caller's `path` is reused from walk to walk.
bool walk(const Grid& grid, std::string_view letters, int start, const StepPattern& pattern,
          TargetPath& path) {
    // A failed walk leaves `path.map` cut short and the previous word in `path.word`, so `path`
    // may be read only after true.
    path.map.assign(1, start);
    for (const int step : pattern) {
        const int from = path.map.back();
        if (!grid.adjacent(from, from + step)) return false;
        path.map.push_back(from + step);
    }
    path.word.clear();
    for (const int tile : path.map) path.word += letters[tile - 1];
    return true;
}

} // namespace

Dictionary readDictionary(std::string_view text) {
    Dictionary words;
    // One bucket reservation for the whole list saves rehashing while it fills. Blank lines are
    // skipped and repeated words collapse.
    words.reserve(std::ranges::count(text, '\n'));
    for (const std::string& line : explode('\n', text))
        if (std::string word = toUpper(trim(line)); !word.empty()) words.insert(std::move(word));
    return words;
}

PatternTable GameUtils::GetPatterns(int columns) {
    const std::array steps{-1, -columns - 1, -columns, -columns + 1, 1, columns + 1, columns, columns - 1};
    PatternTable table;
    // One empty pattern, not an empty list: `extended` needs something to lengthen, and its first
    // step makes the two-letter patterns.
    const std::vector<StepPattern> standingStill(1);
    const std::vector<StepPattern>* shorter = &standingStill;
    // Each length extends the one before, so the names must run from short to long. `shorter`
    // points into the table, which works because a map never moves its entries. With 6 columns the
    // later steps are 5, -1, 0, 1, 7, 13, 12 and 11; `revisits` drops the 0, and `walk` drops
    // those that jump.
    for (const std::string_view name : wordLengthNames)
        shorter =
            &(table[std::string(name)] = extended(*shorter, steps, shorter == &standingStill ? 0 : columns));
    return table;
}

std::vector<TargetPath> GameUtils::GetTargetWords(const Grid& grid, std::string_view letters,
                                                  const Dictionary& dictionary,
                                                  std::span<const std::string> lengths) {
    PatternTable table = GetPatterns(Grid::col_max);
    std::vector<TargetPath> found;
    TargetPath path;
    // An unknown length name finds an empty list and adds nothing, while a repeated one would add
    // its paths twice. A word with several paths appears once for each.
    for (const std::string& length : lengths)
        for (const StepPattern& pattern : table[length])
            for (int start = 1; start <= grid.tileCount(); ++start)
                if (walk(grid, letters, start, pattern, path) && dictionary.contains(path.word))
                    found.push_back(path);
    return found;
}

} // namespace glyph
