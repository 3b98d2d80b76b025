#pragma once

#include "frame/json.hpp"

#include <set>

namespace glyph {

/// One level's definition. What the server left out, or sent in a form that makes no sense, is absent.
struct LevelScenario {
    std::optional<int> saga_order;

    // The word game
    std::optional<int> success; // words to find
    std::optional<int> columns, rows;
    std::optional<double> decay_speed; // milliseconds
    std::vector<std::string> word_length;

    // The saga layer
    std::string style; // "wall" marks a paywall level
    std::string name;

    // The wheel game
    std::optional<int> level;
    int rounds = 1;
    /// `success` where it is a list: the scores for one, two and three stars.
    std::vector<double> star_thresholds;
    std::set<std::string> game_setup;
    std::set<std::string> freebies;
    std::vector<std::string> revealed_chars;
    struct PhraseConstraints {
        std::optional<int> vowels_min, chars_min;
        std::optional<double> revealed_consonant_proportion_min, revealed_consonant_proportion_max;
        std::optional<int> spins_max, time_max;
    } phrase_constraints;
};

LevelScenario readScenario(const Json& record);

} // namespace glyph
