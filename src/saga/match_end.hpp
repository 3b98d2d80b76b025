#pragma once

#include "account/match_record.hpp"

// What follows a turn of a two-player match.

namespace glyph::GameUtils {

/// `thresholds` are the total winnings that earn one coin, two coins and so on. Nothing shows for a match
/// that the player record does not hold.
void ShowCoinAwardModal(App& app, const std::string& match_id,
                        const std::vector<std::optional<double>>& thresholds, int bonus_coins);

/// Leads on to the player's next move, the summary or an ad break. `result` is the `data` of the server's
/// reply to the turn.
void FinishPlaying(App& app, const Json& result, const MatchRecord& record);

} // namespace glyph::GameUtils
