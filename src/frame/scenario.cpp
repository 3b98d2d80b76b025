/*
 * Turns a level's JSON record into a LevelScenario. The `fields` lists tell readFields which key
 * fills which member; readScenario then fills the rest by hand, where one key can have several
 * shapes or serve two members.
 */
#include "frame/scenario.hpp"

#include "frame/fields.hpp"

namespace glyph {

template <class Visit>
void fields(LevelScenario::PhraseConstraints& c, Visit visit) {
    visit("vowels_min", c.vowels_min);
    visit("chars_min", c.chars_min);
    visit("revealed_consonant_proportion_min", c.revealed_consonant_proportion_min);
    visit("revealed_consonant_proportion_max", c.revealed_consonant_proportion_max);
    visit("spins_max", c.spins_max);
    visit("time_max", c.time_max);
}

template <class Visit>
void fields(LevelScenario& s, Visit visit) {
    visit("saga_order", s.saga_order);
    visit("success", s.success);
    visit("columns", s.columns);
    visit("rows", s.rows);
    visit("decay_speed", s.decay_speed);
    visit("word_length", s.word_length);
    visit("style", s.style);
    visit("name", s.name);
    visit("level", s.level);
    visit("rounds", s.rounds);
    visit("phrase_constraints", s.phrase_constraints);
}

namespace {

/// A name counts when it stands in the list or is a key of the table.
std::set<std::string> namesIn(const Json& table) {
    std::set<std::string> names;
    // Entries that are not text are passed over: ["x", 3] gives just "x".
    for (const Json& value : elements(table))
        if (value.is_string()) names.insert(value.get<std::string>());
    if (table.is_object())
        for (const auto& item : table.items()) names.insert(item.key());
    return names;
}

} // namespace

LevelScenario readScenario(const Json& record) {
    LevelScenario scenario;
    readFields(record, scenario);
    // `success` is looked at twice: readFields has tried it as one number, and here a list such as
    // [100, 200, 300] gives the star scores in order. An entry without a number is skipped, and
    // later ones move up a star.
    for (const Json& threshold : elements(member(record, "success")))
        if (const auto score = asNumber(threshold)) scenario.star_thresholds.push_back(*score);
    scenario.game_setup = namesIn(member(record, "game_setup"));
    scenario.freebies = namesIn(member(record, "freebies"));
    // `freebies` serves twice: {"revealed_chars": ["e"]} puts the name "revealed_chars" into the
    // set above and "e" into this list.
    readFields(member(member(record, "freebies"), "revealed_chars"), scenario.revealed_chars);
    return scenario;
}

} // namespace glyph
