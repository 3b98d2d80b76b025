#pragma once

#include "engine/services/social.hpp"
#include "frame/app.hpp"

// One call logs in to the social network, links that account to the player and runs a graph request.

namespace glyph {

struct SocialActionOptions {
    std::string method = "GET";
    SocialParams data;
    /// Runs once the server has linked the account.
    Task callback;
};

namespace FacebookUtils {

/// `path` is the graph path: "me", "me/friends", "me/feed" or another.
void Action(App& app, const std::string& path, SocialActionOptions options = {});
/// The listener for every event of the social network's client.
void callback(App& app, const SocialEvent& event);
void Cleanup(App& app);

} // namespace FacebookUtils
} // namespace glyph
