/*
 * Runs one graph request for the player, with a login and an account lookup in front of it. Action
 * stores the request in the Flow attached to the app and logs in; from there `callback` drives the
 * work, as each client event leads to the next call. A login leads to a request for `me`, whose
 * reply is recorded on the player, and then to the target path, unless that was `me` itself. A
 * failed token brings one fresh login, after which the same steps run again. The handlers share
 * the one Flow, so a new action replaces the last.
 */
#include "account/facebook_utils.hpp"

#include "account/fetch.hpp"
#include "account/server_operation.hpp"
#include "account/social_actions.hpp"
#include "frame/log.hpp"
#include "frame/pages.hpp"
#include "kit/activity.hpp"
#include "kit/notices.hpp"

namespace glyph::FacebookUtils {
namespace {

using Type = SocialEvent::Type;
using SessionPhase = SocialEvent::Phase;

/// The social network's code for an invalid or expired access token.
constexpr int invalidToken = 190;

/// The one action under way.
struct Flow {
    std::string target_request;
    // Either `me`, during the account lookup, or the target. onRequest compares the two paths to
    // learn whether the work is done.
    std::string current_request;
    SocialActionOptions call_params;
    // Limits an action to one repeated login; without it a token that keeps failing would loop for
    // ever.
    bool loggedInAgain = false;
};

// Creates an empty player record when there is none, so even a read through here leaves
// `user.info` set.
Json& account(App& app) {
    if (!app.user.info) app.user.info.emplace();
    return app.user.info->account;
}

Social& client(App& app) {
    if (!app.engine.services.social) throw Error("this device has no social-network client");
    return *app.engine.services.social;
}

void logEvent(const App& app, const SocialEvent& event) {
    constexpr std::array types{"session", "request", "dialog", "apprequests", "other"};
    // Both tables are indexed by enum value and must keep the order of the enums; `at` throws for
    // a value beyond them.
    constexpr std::array phases{"", "login", "loginFailed", "loginCancelled", "logout"};
    dump(app, {{"type", types.at(static_cast<std::size_t>(event.type))},
               {"phase", phases.at(static_cast<std::size_t>(event.phase))},
               {"isError", event.isError},
               {"response", event.response}});
}

void logIn(App& app, const std::vector<std::string>& permissions = {}) {
    // With the id gone, onLogin asks for `me` before the target, so the account is identified anew
    // at each login.
    account(app).erase("facebook_id");
    // Reported as an ordinary failed login, so onSession hides the indicator and shows the error,
    // where client() would throw.
    if (!app.engine.services.social) return callback(app, {Type::session, SessionPhase::loginFailed});
    client(app).login(
        app.gen_config.facebook_appid, [&app](const SocialEvent& event) { callback(app, event); },
        permissions);
}

void requestTarget(App& app) {
    Flow& flow = app.attached<Flow>();
    flow.current_request = flow.target_request;
    client(app).request(flow.target_request, flow.call_params.method, flow.call_params.data);
}

void onLogin(App& app, const SocialEvent& event) {
    if (event.token) account(app)["facebook_access_token"] = *event.token;
    if (!asText(member(account(app), "facebook_id")).value_or("").empty()) return requestTarget(app);
    app.attached<Flow>().current_request = "me";
    client(app).request("me");
}

void onSession(App& app, const SocialEvent& event) {
    if (event.phase == SessionPhase::login) return onLogin(app, event);
    logEvent(app, event);
    // A logout is only logged. A cancelled login also hides the indicator, and a failed one shows
    // the error box as well.
    if (event.phase != SessionPhase::loginFailed && event.phase != SessionPhase::loginCancelled) return;
    GameUtils::ToggleActivityIndicator(app, false);
    if (event.phase == SessionPhase::loginFailed)
        GameUtils::ShowError(
            app, "Login failed. Please make sure your settings allow for Facebook interaction and try again",
            {.title = "Error", .onClose = user::resetClient(app)});
}

void showFriends(App& app, const Json& friends) {
    PageParams params{
        .users = Json::array(), .extra_users = Json::array(), .mode = "facebook", .type = "Facebook Friends"};
    std::vector<std::string> playing;
    // Each entry is a copy, so it can be given `fb_id` and moved into a list without touching the
    // reply. Of friends 1 (installed) and 2 (not), the first goes to `users` and `playing`, the
    // second to `extra_users`.
    for (Json entry : elements(friends)) {
        const auto id = asText(member(entry, "id"));
        if (!id) continue;
        entry["fb_id"] = *id;
        const bool installed = asFlag(member(entry, "installed"));
        if (installed) playing.push_back(*id);
        (installed ? params.users : params.extra_users).push_back(std::move(entry));
    }
    user::setFacebookFriends(app, playing);
    GameUtils::ToggleActivityIndicator(app, true);
    GamePages::ChangePage(app, "userlist", std::move(params));
    // In a game without that screen no change takes the indicator away.
    if (app.globalRegistry.current_page_name != "userlist") GameUtils::ToggleActivityIndicator(app, false);
}

void applyResult(App& app, const Flow& flow, const Json& result) {
    if (flow.current_request == "me") {
        if (const auto id = asText(member(result, "id")))
            user::setFacebookInfo(app, *id, asText(member(result, "name")), asText(member(result, "email")),
                                  flow.call_params.callback);
    } else if (flow.current_request == "me/feed") {
        // This exact match must come before the search for "feed" below: `me/feed` is the player's
        // own post, while a path such as `42/feed` counts as an invite.
        user::showFadingNotice(app, "Message Posted");
    } else if (flow.current_request == "me/friends") {
        showFriends(app, member(result, "data"));
    } else if (flow.current_request.find("feed") != std::string::npos) {
        user::refreshPage(app);
        user::showFadingNotice(app, "Invite Sent");
    }
}

void onRequest(App& app, const SocialEvent& event) {
    GameUtils::ToggleActivityIndicator(app, false);
    const std::optional<Json> result = parseJson(event.response);
    const Json error = result ? member(*result, "error") : Json();
    Flow& flow = app.attached<Flow>();

    if (result && error.is_null() && !event.isError) {
        // Works on a copy of the Flow, because what applyResult calls may start or clear an action
        // and so overwrite the attached one.
        applyResult(app, Flow(flow), *result);
        // For the target `me/friends`, the reply to `me` finds the paths different and sends the
        // target; the next reply finds them equal and ends the action.
        return flow.current_request == flow.target_request ? Cleanup(app) : requestTarget(app);
    }
    const bool tokenFailed = event.isError || asInt(member(error, "code")) == invalidToken;
    // The flag is set only when the token failed, since `||` stops before the exchange otherwise.
    // The first such failure goes on to a new login, the second returns.
    if (!tokenFailed || std::exchange(flow.loggedInAgain, true)) return;
    client(app).logout();
    account(app)["facebook_access_token"] = "";
    logIn(app, {"email"});
}

void onDialog(App& app, const SocialEvent& event) {
    const std::string& screen = app.globalRegistry.current_page_name;
    if (screen != "userlist" && screen != "newgame") return;
    if (!event.didComplete)
        GameUtils::ShowError(app, "Invite failed - please try again", {.fading = true});
    else if (event.response.find("request") != std::string::npos)
        user::showFadingNotice(app, "Invite sent!");
}

void onOther(App& app) {
    // The task is copied out first, so it stays alive if running it replaces the Flow that held
    // it.
    if (const Task last = app.attached<Flow>().call_params.callback) {
        logLine(app, "Running the final callback");
        last();
    }
    Cleanup(app);
}

} // namespace

void Action(App& app, const std::string& path, SocialActionOptions options) {
    app.attached<Flow>() = {
        .target_request = path, .current_request = path, .call_params = std::move(options)};
    // The Flow and the indicator must be set before logIn, which can call back before it returns:
    // without a client it fails at once, and onSession then hides the indicator.
    GameUtils::ToggleActivityIndicator(app, true);
    logIn(app);
}

void callback(App& app, const SocialEvent& event) {
    if (app.debug.debug_facebook) logEvent(app, event);
    switch (event.type) {
    case Type::session: return onSession(app, event);
    case Type::request: return onRequest(app, event);
    case Type::dialog: return onDialog(app, event);
    case Type::apprequests: return;
    case Type::other: return onOther(app);
    }
}

void Cleanup(App& app) {
    app.attached<Flow>() = {};
}

} // namespace glyph::FacebookUtils
