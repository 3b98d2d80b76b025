#pragma once

#include "frame/app.hpp"

namespace glyph {

struct MatchRecord;

/// A match's last completed game, from the player's side.
struct LastGameSummary {
    std::string phrase;
    double our_winnings = 0;
    double their_winnings = 0;
    std::string their_id;
    bool we_won = false;
};

/// Waits below the screen. It slides in by itself after a won game, and destroys itself on its way out.
class LastGameStrip : public Group {
public:
    Task activate;
    Task deactivate;
};

namespace GameUtils {

/// Absent when there is nothing to sum up.
std::optional<LastGameSummary> GetLastGameSummary(const App& app, const MatchRecord& record);
Ref<LastGameStrip> GetLastGameShare(App& app, const LastGameSummary& summary);

} // namespace GameUtils
} // namespace glyph
