/*
 * Sends app-request invitations and keeps track of the people invited. inviteFriends opens the
 * dialog once the login action calls back; FBDialogResponse parses the address that a dialog
 * reports, logs the request and saves the recipients. DownloadInvitedFBImages works from the
 * player record instead and lists the pictures of those who accepted.
 */
#include "saga/invitations.hpp"

#include "account/facebook_utils.hpp"
#include "account/pictures.hpp"
#include "account/social_actions.hpp"
#include "engine/address.hpp"
#include "frame/tables.hpp"
#include "frame/word_wrap.hpp"
#include "kit/notices.hpp"

namespace glyph {
namespace {

struct Invitation {
    std::string request;
    std::vector<std::string> recipients;
};

// Cuts at the first other character, so "34#_" gives "34" and "#34" gives an empty string.
std::string leadingAlphanumerics(const std::string& text) {
    return {text.begin(), std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c); })};
}

/// "to[0]", "to[1]", ...
bool namesRecipient(std::string_view key) {
    // The size check keeps the look at the second last character in range.
    return key.size() >= 2 && key.back() == ']' &&
           std::isdigit(static_cast<unsigned char>(key[key.size() - 2]));
}

// From "x?request=12&to[0]=34" it takes request 12 and recipient 34. Without a question mark the
// result is empty, which FBDialogResponse treats as nothing sent.
Invitation readInvitation(const std::string& address) {
    Invitation invitation;
    const std::vector<std::string> pieces = util::explode("?", address);
    if (pieces.size() < 2) return invitation;
    // Decoding comes before the split into pairs, so that keys with escaped brackets match
    // namesRecipient.
    for (const std::string& pair : util::explode("&", percentDecode(pieces[1]))) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = pair.substr(0, equals);
        const std::string value = leadingAlphanumerics(pair.substr(equals + 1));
        if (value.empty()) continue;
        if (key == "request") invitation.request = value;
        if (namesRecipient(key)) invitation.recipients.push_back(value);
    }
    return invitation;
}

} // namespace

void saga::inviteFriends(App& app) {
    const auto openDialog = [&app] {
        app.engine.services.social->showDialog("apprequests",
                                               {{"message", "You should download this game!"}});
    };
    FacebookUtils::Action(app, "me", {.callback = openDialog});
}

void GameUtils::DownloadInvitedFBImages(App& app) {
    if (!app.user.info) return;
    Json players = Json::array();
    for (const Json& id : elements((*app.user.info)["completed_invites"])) players.push_back({{"fb_id", id}});
    const PictureMap pictures = user::getFacebookIcons(app, players);
    const auto files = valuesOf(pictures);
    // Replaces the old list, so repeated calls do not pile up duplicates.
    app.user.info->attached<InvitedFriends>().invited_user_fb_images.assign(files.begin(), files.end());
}

bool GameUtils::FBDialogResponse(App& app, const std::optional<SocialEvent>& event) {
    if (!event) return false;
    const Invitation invitation = readInvitation(event->response);
    if (invitation.recipients.empty()) return false;

    ShowNotice(app, "Invites sent here!", {.fading = true});
    user::logFacebookRequest(app, invitation.request, invitation.recipients);
    std::vector<std::string>& invited = app.appstate.game_state.current_invite_ids;
    // Someone invited before is logged again but is not added to the saved list a second time.
    for (const std::string& id : invitation.recipients)
        if (!in_table(id, invited)) invited.push_back(id);
    appstate::Save(app);
    return true;
}

} // namespace glyph
