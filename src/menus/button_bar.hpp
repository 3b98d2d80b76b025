#pragma once

#include "frame/app.hpp"

namespace glyph {

struct MatchRecord;

namespace GameUtils {

/// Leads to the leaderboards, the store, help and settings; a column at the right edge in landscape.
Ref<Group> GetButtonBar(App& app);
/// The "matchsummary" mode: a column of chat, block and play buttons for that match.
Ref<Group> GetButtonBar(App& app, const MatchRecord& record);

} // namespace GameUtils
} // namespace glyph
