#pragma once

#include <optional>
#include <string>

namespace glyph::GameUtils {

/// What a player did, for a turn's result code and its extra data as JSON text.
std::optional<std::string> GetTurnOutcomeString(int code, const std::string& extra = "{}");

} // namespace glyph::GameUtils
