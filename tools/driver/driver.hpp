#pragma once

#include "app/session.hpp"

namespace glyph {

struct SeenText {
    std::string text;
    Point at; // its centre on the screen
    double size;
};

/// Every text that is neither hidden nor at opacity 0, back to front.
std::vector<SeenText> seenTexts(const App& app);

/// Faults caught since the start, and pictures and sounds that were missing.
int errorCount(App& app);

/// Carries out one line of the driver's language; a bad one is answered with {"error": ...}.
Json runCommand(Session& session, const std::string& line);

} // namespace glyph
