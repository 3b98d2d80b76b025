#pragma once

#include "frame/app.hpp"

// Finding, blocking, favouring and ranking other players. Ids are texts, as asText gives them.

namespace glyph {

/// Is handed another player's record.
using PlayerListener = std::function<void(const Json& player)>;

struct LeaderQuery {
    std::optional<std::string> type;
    std::optional<std::string> dayrange;
    int offset = 0;
};

/// Whether an entry of the list has that id under `key`; 42 and "42" are the same id.
bool listsId(const Json& list, std::string_view key, const std::string& id);

namespace user {

/// The id of the player at this device; absent without a player record.
inline std::optional<std::string> ownId(const App& app) {
    return app.user.info ? app.user.info->id() : std::nullopt;
}

void getRandomOpponent(App& app, PlayerListener onComplete = {});
/// On success each closes the search form; on failure it writes into the form's `response` label.
void findUserByEmail(App& app, const std::string& text, PlayerListener found);
void findUserByUsername(App& app, const std::string& text, PlayerListener found);

bool isBlocking(const App& app, const std::string& id);
void blockUser(App& app, const std::string& id, bool unblock = false, Task onComplete = {});
void addFavorite(App& app, const std::string& id, bool remove = false, Task onComplete = {});

/// Each opens its screen again with the reply as `result`.
void getLeadertypes(App& app);
/// Without a query: the saved kind and range, and the current screen's offset. The screen takes the
/// query's offset when the page arrives.
void getLeaders(App& app, const std::optional<LeaderQuery>& query = std::nullopt);

} // namespace user
} // namespace glyph
