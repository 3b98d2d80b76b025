/*
 * Turns a numeric result code into a phrase for what a player did, with nothing for a code outside
 * 1 to 5.
 */
#include "dormant/wheel/turn_outcome.hpp"

#include "frame/json.hpp"

namespace glyph::GameUtils {
namespace {

std::string guessSuffix(const std::string& extra) {
    // Text that does not parse is replaced by an empty Json value.
    const auto guess = asText(member(parseJson(extra).value_or(Json()), "last_guess"));
    return guess ? " - '" + *guess + "'" : "";
}

} // namespace

std::optional<std::string> GetTurnOutcomeString(int code, const std::string& extra) {
    switch (code) {
    case 1: return "hit bankrupt";
    case 2: return "hit 'lose a turn'";
    case 3: return "guessed an incorrect letter " + guessSuffix(extra);
    case 4: return "solved incorrectly";
    case 5: return "solved the phase!";
    default: return std::nullopt;
    }
}

} // namespace glyph::GameUtils
