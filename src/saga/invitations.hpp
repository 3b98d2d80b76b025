#pragma once

#include "engine/services/social.hpp"
#include "frame/app.hpp"

namespace glyph {

/// Attached to the player record.
struct InvitedFriends {
    /// Files in the documents folder: the pictures of those who accepted an invitation.
    std::vector<std::string> invited_user_fb_images;
};

namespace saga {

/// Logs in to the social network and opens its app-request dialog.
void inviteFriends(App& app);

} // namespace saga

namespace GameUtils {

/// Lists the pictures of `completed_invites` that are on the device, and fetches the rest for the next call.
void DownloadInvitedFBImages(App& app);
/// Logs the invitation that an app-request dialog reports and remembers who was invited. False, with
/// nothing done, without an event or a recipient.
bool FBDialogResponse(App& app, const std::optional<SocialEvent>& event = std::nullopt);

} // namespace GameUtils
} // namespace glyph
