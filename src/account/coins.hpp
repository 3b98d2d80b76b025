#pragma once

#include "frame/app.hpp"

namespace glyph {

/// "1 coin", "2 coins".
inline std::string coinsText(int coins) {
    return std::to_string(coins) + (coins == 1 ? " coin" : " coins");
}

namespace user {

/// The coins in the player record; none without a record of them.
inline int coinBalance(const App& app) {
    return app.user.info ? app.user.info->coins().value_or(0) : 0;
}

} // namespace user
} // namespace glyph
