#pragma once

#include "engine/random.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <ranges>

// Small operations on lists, sets and maps.

namespace glyph {

/// The elements of a list or set, or the values of a map.
template <class Table>
auto valuesOf(Table& table) {
    if constexpr (requires { typename Table::mapped_type; })
        return std::views::values(table);
    else
        return std::views::all(table);
}

template <class Table>
int count(const Table& table) {
    return static_cast<int>(std::size(table));
}

template <class Table>
int nested_count(const Table& table) {
    int sum = 0;
    for (const auto& inner : valuesOf(table)) sum += count(inner);
    return sum;
}

template <class Value, class Table>
bool in_table(const Value& value, const Table& table) {
    return std::ranges::any_of(valuesOf(table),
                               [&value](const auto& candidate) { return candidate == value; });
}

template <class Key, class Map>
bool in_table_keys(const Key& key, const Map& table) {
    return table.contains(key);
}

/// The first key whose value reads the same as `value`: the number 1 matches the text "1".
template <class Value, class Map>
std::optional<typename Map::key_type> get_table_key(const Value& value, const Map& table) {
    for (const auto& [key, candidate] : table)
        if (fmt::to_string(candidate) == fmt::to_string(value)) return key;
    return std::nullopt;
}

template <class Map>
std::vector<std::string> array_keys(const Map& table) {
    std::vector<std::string> keys;
    for (const auto& key : std::views::keys(table)) keys.push_back(fmt::to_string(key));
    return keys;
}

/// Absent for an empty table, so that a request leaves the parameter out.
template <class Table>
std::optional<std::string> implode(std::string_view separator, const Table& table) {
    if (std::empty(table)) return std::nullopt;
    auto values = valuesOf(table);
    return fmt::to_string(fmt::join(values, separator));
}

namespace debug_utils {
/// The developer aids' form: the empty text for an empty table.
template <class Table>
std::string implode(std::string_view separator, const Table& table) {
    return glyph::implode(separator, table).value_or("");
}
} // namespace debug_utils

template <class Map>
std::string key_implode(std::string_view separator, const Map& table) {
    return debug_utils::implode(separator, array_keys(table));
}

template <class Table>
bool killTable(Table& table) {
    table.clear();
    return true;
}

/// Swaps each entry with one drawn from the whole list.
template <class List>
List& shuffle(Random& random, List& list) {
    for (auto& entry : list) std::swap(entry, list[random.between(0, count(list) - 1)]);
    return list;
}

/// Makes every order equally likely.
template <class List>
List& shuffle_array(Random& random, List& list) {
    for (int i = count(list) - 1; i > 0; --i) std::swap(list[i], list[random.between(0, i)]);
    return list;
}

/// One entry of a table that is not empty; of a map, the key with its value.
template <class Table>
const auto& getRandom(Random& random, const Table& table) {
    return random.pick(table);
}

} // namespace glyph
