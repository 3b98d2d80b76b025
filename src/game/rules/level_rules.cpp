#include "game/rules/level_rules.hpp"

#include "frame/tables.hpp"
#include "game/rules/words.hpp"

namespace glyph {
namespace {

template <class Number>
Number within(std::optional<Number> value, Number least, Number most, Number fallback) {
    return value && *value >= least && *value <= most ? *value : fallback;
}

/// Each length once, so that a long list cannot multiply the search.
std::vector<std::string> knownLengths(const std::vector<std::string>& stated) {
    std::vector<std::string> lengths;
    for (const std::string_view name : wordLengthNames)
        if (in_table(name, stated)) lengths.emplace_back(name);
    if (lengths.empty()) lengths.assign(wordLengthNames.begin(), wordLengthNames.end());
    return lengths;
}

} // namespace

int wordsToFind(int level, std::optional<int> stated) {
    return stated && *stated > 0 ? *stated : level + 10;
}

LevelScenario playableScenario(int level, LevelScenario scenario) {
    scenario.saga_order = scenario.saga_order.value_or(level);
    scenario.success = wordsToFind(level, scenario.success);
    // Beyond these sizes the tiles would be too small for a finger.
    scenario.columns = within(scenario.columns, 1, 8, 6);
    scenario.rows = within(scenario.rows, 1, 10, 6);
    scenario.decay_speed = within(scenario.decay_speed, 10.0, 3'600'000.0, 2000.0);
    scenario.word_length = knownLengths(scenario.word_length);
    return scenario;
}

} // namespace glyph
