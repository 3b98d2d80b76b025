#pragma once

#include <optional>

namespace glyph {

/// A wheel level's running data, attached to its current game. A word game has none.
struct GameData {
    /// Until then the level may be left without a confirmation.
    bool move_made = false;
    /// Spins left, on a level that counts them.
    std::optional<int> spins;
};

} // namespace glyph
