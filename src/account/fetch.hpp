#pragma once

#include "frame/app.hpp"
#include "frame/requests.hpp"

namespace glyph {

struct UserInfoOptions {
    /// Does not run when the server rejects the token.
    std::function<void(const ReplyEnvelope&)> callback;
    bool show_indicator = true;
};

namespace UserUtils {

/// Asks for the player record. A rejected token is dropped, and the player starts over.
void GetUserInfo(App& app, UserInfoOptions options = {});

} // namespace UserUtils

namespace user {

/// Fetches and merges the player record, or the cached one when no reply comes; then runs the callback.
void getUser(App& app, Task callback = {}, bool show_indicator = true);
/// Closes any modal and goes to the splash screen.
void clientReset(App& app);
/// Rebuilds the current screen with its parameters.
void refreshPage(App& app);
/// A raw listener for a player fetch: empties the record and logs the reply.
void getuserResponseHandler(App& app, const NetworkEvent& event);

/// The definition of getUser.
void fetchAndMerge(App& app, Task callback, bool show_indicator);

} // namespace user
} // namespace glyph
