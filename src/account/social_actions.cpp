#include "account/social_actions.hpp"

#include "account/facebook_utils.hpp"
#include "account/lives.hpp"
#include "account/server_operation.hpp"
#include "account/signup.hpp"
#include "frame/log.hpp"
#include "frame/pages.hpp"
#include "frame/tables.hpp"

namespace glyph::user {

void setFacebookInfo(App& app, const std::string& id, const std::optional<std::string>& name,
                     const std::optional<std::string>& email, Task onComplete) {
    const auto known = [&app](const char* key) {
        return app.user.info ? asText((*app.user.info)[key]) : std::nullopt;
    };
    if (known("facebook_id") == id && known("facebook_name") == name && known("facebook_email") == email)
        return;

    RequestParams params{{"facebook_id", id}};
    addIfPresent(params, "facebook_name", name);
    addIfPresent(params, "facebook_email", email);
    addIfPresent(params, "facebook_access_token", known("facebook_access_token"));
    const auto linked = [&app, onComplete](const Json& data) {
        adoptToken(app, data);
        if (onComplete) onComplete();
    };
    send(app, {.action = "api/user_connect_facebook", .params = params, .onSuccess = linked});
}

void setFacebookFriends(App& app, const std::vector<std::string>& ids) {
    RequestParams params;
    addIfPresent(params, "friend_fb_ids", implode(",", ids));
    ExecuteServerAction(app, "api/facebook_friends_playing", params, ignoreReply);
}

bool getFacebookFriends(App& app) {
    if (!app.user.info || !asFlag((*app.user.info)["has_fb_token"])) return false;
    logLine(app, "Fetching friends from the social network");
    FacebookUtils::Action(app, "me/friends", {.data = {{"fields", "installed,name"}}});
    return true;
}

void logFacebookRequest(App& app, const std::string& request, const std::vector<std::string>& recipients) {
    RequestParams params{{"request", request}, {"level_id", lastPaywall(app)}};
    addIfPresent(params, "to", implode(",", recipients));
    send(app, {.action = "api/log_fb_invites", .params = params, .onSuccess = [&app](const Json&) {
                   GamePages::ChangePage(app, "mainpage");
               }});
}

void invitePhoneNumber(App& app, const std::string& name, const std::string& phone) {
    send(app, {.action = "api/invite_sms",
               .params = {{"name", name}, {"phone", phone}},
               .onSuccess = [&app, name](const Json&) { showFadingNotice(app, name + " invited"); }});
}

} // namespace glyph::user
