#pragma once

#include "server/call.hpp"

// The server knows no rules of the phrase game, and no client ever reports a turn. So a game is under
// way for a minute and then takes a sample result. The computer stands in for every opponent, and a
// match belongs to the player who started it alone.
namespace glyph::server {

constexpr std::int64_t games_per_match = 3;
constexpr std::int64_t game_seconds = 60;

// What a player wins in a whole match; the sample results make it more than the opponent's.
std::int64_t matchWinnings();

Id addMatch(Call& call, Id opponent);
Id addGame(Call& call, Id match, Id category, std::int64_t ends);
// A finished match against the computer, so that a new player has a summary to look at.
void addSampleMatch(Call& call);
void addMessage(Call& call, Id match, Id sender, const std::string& text);

// Closes the caller's matches whose last game has ended, and pays their bonus.
void settleMatches(Call& call);

// The caller's matches, keyed by id.
Json matchRecords(Call& call);

} // namespace glyph::server
