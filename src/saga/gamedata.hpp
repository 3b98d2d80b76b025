#pragma once

#include <optional>
#include <string>

namespace glyph {

/// A wheel level's running data, attached to its current game. A word game has none.
struct GameData {
    struct {
        std::string id;
        std::string phrase;
    } phrase;
    struct {
        std::string name;
    } category;
    /// Until then the level may be left without a confirmation.
    bool move_made = false;
    /// Spins left, on a level that counts them.
    std::optional<int> spins;
};

} // namespace glyph
