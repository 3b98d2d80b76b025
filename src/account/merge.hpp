#pragma once

#include "frame/app.hpp"
#include "frame/record_base.hpp"

// How a player reply of the server becomes the player record, `app.user.info`.

namespace glyph {

enum class MergeMode {
    plain,         // the account, social, match and leaderboard actions
    api_hard,      // sign-up, log-in, fetch, sync and purchase
    local,         // the cached reply, merged on request
    local_refresh, // the cached reply in place of a missing one; nothing is stored
};

namespace user {

/// Whether the `data` of a reply holds an account record.
bool carriesPlayer(const Json& reply);

/// Merges what is sound in the reply. False, with nothing changed, when it has neither player nor levels.
bool overwriteUser(App& app, const Json& reply, MergeMode mode = MergeMode::plain);
/// Merges the cached reply; false when there is none.
bool setUserByAppstate(App& app);
/// Takes over the level records of a JSON list. A record on the device is never made worse.
void setLevelDataFromApi(App& app, const std::optional<std::string>& text);
/// A hook for a game that keeps more of a reply; this one does not.
inline void overwriteUserProjectSpecific(App&, const Json&) {}

/// The player's table in the local record base.
RecordObject construct(const App& app);

bool frameworkMerge(App& app, const Json& reply, MergeMode mode);
bool gameMerge(App& app, const Json& reply, MergeMode mode);

} // namespace user
} // namespace glyph
