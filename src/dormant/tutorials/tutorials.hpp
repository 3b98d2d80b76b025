#pragma once

#include "frame/app.hpp"

// One-time page tutorials: arrow callouts laid over a screen at the player's first visit.

namespace glyph {

struct TutorialTable {
    /// By screen name, in the order in which they are shown.
    std::map<std::string, std::vector<std::string>> ids;
    int total_count = 0;
};

/// Attached to a screen's group.
struct TutorialOptions {
    bool _tutorial_not_allowed = false;
};

namespace TutorialUtils {

/// False once the player has skipped or seen them all; in the second case the server is told.
bool NeedsTutorial(App& app);
TutorialTable GetTutorialIDs();
/// Builds the tutorial that is due on the current screen, which then counts as seen. The caller
/// places its two groups.
std::optional<TutorialRecord> GetTutorial(App& app);
void MarkComplete(App& app, const std::string& id);

/// For a page manager that offers tutorials, once after each screen change: lays the one that is due
/// over the current screen. The game's own page manager offers none.
void offerTutorial(App& app);

} // namespace TutorialUtils
} // namespace glyph
