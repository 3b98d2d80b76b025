#pragma once

#include "frame/app.hpp"

// What a player can do about the other player of a match, wherever the buttons stand.

namespace glyph {

/// Opens the messaging form, and the match's summary once the message is sent.
void writeToOpponent(App& app, const std::string& match_id);

/// Unblocks a blocked player at once; asks before it blocks.
void toggleBlock(App& app, const Json& opponent, double dialogHeight);

} // namespace glyph
