#pragma once

#include "frame/app.hpp"

namespace glyph::test {

/// What the stand-in play screen deals out.
struct HostedPhrase {
    std::string phrase = "A PIECE OF CAKE";
    /// In place of the level's own scenario.
    std::optional<LevelScenario> scenario;
};

/// Installs the wheel game, with a stand-in for its play screen under that name.
void hostWheelGame(App& app, const std::string& screenName = "playlevel");

} // namespace glyph::test
