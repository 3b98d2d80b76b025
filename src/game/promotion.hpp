#pragma once

#include "frame/app.hpp"

// The two ways in which a player recommends the game.

namespace glyph::game {

void openStorePage(App& app);
/// Opens the share sheet, where there is one, with the message, the install link and the invitation picture.
void shareInvitation(App& app, const std::string& message);

} // namespace glyph::game
