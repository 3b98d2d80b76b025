#pragma once

#include "frame/app.hpp"

// The game server's side of the social features.

namespace glyph::user {

/// Links the social account to the player. Nothing happens when the record holds these values already.
void setFacebookInfo(App& app, const std::string& id, const std::optional<std::string>& name,
                     const std::optional<std::string>& email, Task onComplete = {});
/// Tells the server which friends play.
void setFacebookFriends(App& app, const std::vector<std::string>& ids);
/// Fetches the friends from the social network; false when the player is not linked.
bool getFacebookFriends(App& app);
/// Logs a sent app request and returns to the main page.
void logFacebookRequest(App& app, const std::string& request, const std::vector<std::string>& recipients);
void invitePhoneNumber(App& app, const std::string& name, const std::string& phone);

} // namespace glyph::user
