/*
 * Starts the offer-wall service for a player and opens it. show passes the launch to init_user_id
 * as a continuation, which runs at once if the wall already runs for that player, or else after a
 * delayed start that succeeded. A WallState attached to the app remembers between calls whom the
 * wall was started for and which start is pending.
 */
#include "shop/offerwall.hpp"

#include "account/player_actions.hpp"
#include "engine/services/offer_wall.hpp"
#include "frame/device.hpp"
#include "frame/log.hpp"

namespace glyph::offerwall {
namespace {

struct WallState {
    // Empty until the first start that had credentials, then the player of the latest one.
    std::optional<std::string> started_id;
    // The pending start. There is one timer only, so a newer request replaces an older one.
    Timer starting;
};

// Holds references into the app's configuration, so it is meant for immediate use and must not be
// kept.
struct Credentials {
    const std::string& app_id;
    const std::string& security_token;
};

/// Each platform has an account of its own with the offer-wall service.
Credentials credentials(const App& app) {
    const GenConfig& gen = app.gen_config;
    if (isAndroid(app)) return {gen.android_offerwall_app_id, gen.android_offerwall_security_token};
    return {gen.offerwall_app_id, gen.offerwall_security_token};
}

bool start(App& app, const std::string& user_id) {
    const auto [app_id, security_token] = credentials(app);
    if (app_id.empty() || security_token.empty()) {
        logLine(app,
                "Offer wall not started: there is no offer-wall app id or security token for this platform");
        return false;
    }
    logLine(app, "Initializing offer wall for user id " + user_id);
    // The credentials token that it answers with is of no use here, and is never to be logged.
    app.engine.services.offerWall->start(app_id, user_id, security_token);
    app.attached<WallState>().started_id = user_id;
    return true;
}

} // namespace

void init_user_id(App& app, const std::string& user_id, Task then) {
    // Without the service, `then` is dropped as well.
    if (!app.engine.services.offerWall) return;
    WallState& state = app.attached<WallState>();
    // Cancelling comes before the check below, so a pending start for someone else is dropped too.
    // If the wall runs for A and B is requested, a request for A within 100 ms stops B's start and
    // continues at once.
    state.starting.cancel();
    if (state.started_id == user_id) {
        logLine(app, "Offer wall already initialized for user id " + user_id);
        if (then) then();
        return;
    }
    // The id and `then` are stored in the closure, because the caller's arguments may be gone when
    // the timer fires.
    state.starting = app.timers.after(100ms, [&app, user_id, then = std::move(then)] {
        if (start(app, user_id) && then) then();
    });
}

void show(App& app) {
    const auto player = user::ownId(app);
    if (!player) return;
    // The continuation can use offerWall unchecked, because init_user_id returns without running
    // it when there is no service.
    init_user_id(app, *player, [&app] {
        logLine(app, "Launching offer wall");
        app.engine.services.offerWall->launch();
    });
}

} // namespace glyph::offerwall
