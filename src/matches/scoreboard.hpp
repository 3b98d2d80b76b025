#pragma once

#include "account/match_record.hpp"

// The upper half of the match summary: the two players, their games and their totals.

namespace glyph::matches {

struct Column {
    Json player;
    std::string id;
    /// The player at this device.
    bool own = false;
};

/// The match's first player stands at the left, whoever is looking.
struct Columns {
    Column left, right;
};

Columns columnsOf(const PlayerInfo& player, const MatchRecord& record);

/// Adds the header, a row for each game and the totals, from y 0. Returns the top of the totals row.
double addScoreboard(App& app, Group& content, const MatchRecord& record, const Columns& columns);

} // namespace glyph::matches
