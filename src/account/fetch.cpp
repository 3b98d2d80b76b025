/*
 * Fetches the player record and merges it into the app, with the cached record as the fallback. A
 * call to getUser goes through the operations table; fetchAndMerge marks the fetch as active and
 * hands GetUserInfo a callback that merges the reply before it runs the caller's task. GetUserInfo
 * sorts replies into missing, outdated, rejected and usable, and a rejection ends in startOver
 * instead of the callback.
 */
#include "account/fetch.hpp"

#include "account/server_operation.hpp"
#include "frame/device.hpp"
#include "frame/log.hpp"
#include "frame/operations.hpp"
#include "frame/pages.hpp"
#include "kit/activity.hpp"
#include "kit/modal.hpp"

namespace glyph {
namespace {

void logClocks(const App& app, const ReplyEnvelope& reply) {
    dump(app, reply.server_time ? Json(*reply.server_time) : Json(), "SERVER TIME");
    dump(app, os_time(app), "OS TIME");
    dump(app, adjusted_os_time(app), "ADJUSTED OS TIME");
    // Positive when the device clock is ahead: 1010 on the device against 1000 from the server
    // gives 10.
    if (reply.server_time) dump(app, static_cast<double>(os_time(app)) - *reply.server_time, "TIME DELTA");
}

void reportMissingPlayer(App& app, const ReplyEnvelope& reply, const NetworkEvent& event) {
    if (app.debug.debug_devmode) {
        dump(app, {{"was_nil", true}, {"error", reply.error.value_or("")}}, "user_info_result");
        dump(
            app,
            {{"isError", event.isError}, {"status", event.status}, {"response", event.response.value_or("")}},
            "user_info_response");
    }
    user::reportMissingReply(app, "..User Info.. ");
}

void startOver(App& app) {
    // GetUserInfo skips its callback after a rejection, so the flag that fetchAndMerge set has to
    // be cleared here.
    app.globalRegistry.active_fetches.get_user = false;
    app.appstate.api_token.reset();
    appstate::Save(app);
    GamePages::ChangePage(app, "home");
}

bool mergeCachedPlayer(App& app) {
    const Json cached = app.appstate.game_state.user_info;
    if (!app.game_config.use_cached_user || cached.is_null()) return false;
    logLine(app, "Using CACHED user");
    return user::overwriteUser(app, cached, MergeMode::local_refresh);
}

void mergeFetched(App& app, const ReplyEnvelope& reply) {
    // A success without a player helps a cold start no more than silence does.
    const bool unusable = reply.succeeded() && !user::carriesPlayer(reply.data) && !app.user.info;
    // When the cache is switched off, empty or not merged, the reply's own data is merged after
    // all.
    if ((reply.was_nil || unusable) && mergeCachedPlayer(app)) return;
    logLine(app, "Using SERVER user");
    user::overwriteUser(app, reply.data, MergeMode::api_hard);
}

} // namespace

void UserUtils::GetUserInfo(App& app, UserInfoOptions options) {
    if (options.show_indicator) GameUtils::ToggleActivityIndicator(app, true);
    // The token is captured as it was when the request left, to be compared with the one in force
    // when the reply arrives.
    const auto onReply = [&app, options, sentToken = app.appstate.api_token](const NetworkEvent& event) {
        ReplyEnvelope reply = parse_async_response(app, event);
        if (app.debug.debug_time) logClocks(app, reply);
        // Sets the order of the checks below: a reply without a verdict is missing whatever its
        // token, and a changed token is tested before a rejection, since otherwise a refusal of
        // the old token would sign out the new player.
        reply.was_nil = !user::isVerdict(reply, event);
        if (reply.was_nil) {
            reportMissingPlayer(app, reply, event);
        } else if (sentToken != app.appstate.api_token) {
            // The player has signed up, in or out meanwhile: this reply is about someone else.
            reply.data = Json();
        } else if (reply.success == 0) {
            return startOver(app);
        }
        GameUtils::ToggleActivityIndicator(app, false);
        if (options.callback) options.callback(reply);
    };
    ExecuteServerAction(app, "api/user_info", {}, onReply);
}

namespace user {

void getUser(App& app, Task callback, bool show_indicator) {
    app.ops->getUser(app, std::move(callback), show_indicator);
}

// The caller's task runs last, so it sees the merged record and a cleared `get_user` flag.
void fetchAndMerge(App& app, Task callback, bool show_indicator) {
    logLine(app, "GETTING USERRR");
    app.globalRegistry.active_fetches.get_user = true;
    const auto onReply = [&app, callback](const ReplyEnvelope& reply) {
        app.globalRegistry.active_fetches.get_user = false;
        mergeFetched(app, reply);
        if (callback) callback();
    };
    UserUtils::GetUserInfo(app, {.callback = onReply, .show_indicator = show_indicator});
}

void clientReset(App& app) {
    GameUtils::KillModal(app);
    GamePages::ChangePage(app, "splash");
}

void refreshPage(App& app) {
    GamePages::ChangePage(app, app.globalRegistry.current_page_name, app.globalRegistry.current_page_params);
}

void getuserResponseHandler(App& app, const NetworkEvent& event) {
    // A network error leaves the present record as it is.
    if (event.isError) return logLine(app, "network error (getting user)");
    app.user.info.emplace();
    logLine(app, event.response.value_or(""));
}

} // namespace user
} // namespace glyph
