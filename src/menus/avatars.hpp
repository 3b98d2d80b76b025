#pragma once

#include "frame/app.hpp"

// A player is a record as the server sends it; for the player at this device, `user.info->account`.

namespace glyph {

struct MatchRecord;

struct AvatarOptions {
    double width = 55;
};

namespace GameUtils {

/// The cached profile picture, or a placeholder that is swapped for it once the screen has appeared.
Ref<Image> GetFBIcon(App& app, const std::optional<std::string>& id, bool masked = false);
/// Downloads the picture unless it is cached, and puts it in the place of this screen's placeholder.
bool FetchFBIcon(App& app, const std::string& id);

/// The player's numbered avatar or framed profile picture, anchored at its bottom-left corner.
/// `social_id` is a number, a text or null; `pictures` is the answer of user::getFacebookIcons.
Ref<Group> GetAvatardedFBIcon(App& app, const Json& player, const Json& social_id,
                              const std::map<std::string, std::string>& pictures,
                              const AvatarOptions& options = {});
/// "facebook", or the name of a numbered avatar.
std::string GetUserAvatarName(const Json& player);
/// The avatar that the match records for one of its players; "1" when it records none.
std::string GetAvatarName(const MatchRecord& record, const std::string& player_id);
bool IsFavorite(const App& app, const std::optional<std::string>& id);

} // namespace GameUtils
} // namespace glyph
