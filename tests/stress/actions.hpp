#pragma once

#include "frame/app.hpp"

namespace glyph::test {

inline constexpr const char* typedPassword = "correct-horse";

/// One way to send each action that the game can send, with values that the local server accepts.
const std::vector<std::function<void(App&)>>& everyServerAction();

} // namespace glyph::test
