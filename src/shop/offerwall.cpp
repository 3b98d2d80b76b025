#include "shop/offerwall.hpp"

#include "account/player_actions.hpp"
#include "engine/services/offer_wall.hpp"
#include "frame/log.hpp"

namespace glyph::offerwall {
namespace {

struct WallState {
    std::optional<std::string> started_id;
    Timer starting;
};

void start(App& app, const std::string& user_id) {
    logLine(app, "Initializing offer wall for user id " + user_id);
    // The credentials token that it answers with is of no use here, and is never to be logged.
    app.engine.services.offerWall->start(app.gen_config.offerwall_app_id, user_id,
                                         app.gen_config.offerwall_security_token);
    app.attached<WallState>().started_id = user_id;
}

} // namespace

void init_user_id(App& app, const std::string& user_id, Task then) {
    if (!app.engine.services.offerWall) return;
    WallState& state = app.attached<WallState>();
    state.starting.cancel();
    if (state.started_id == user_id) {
        logLine(app, "Offer wall already initialized for user id " + user_id);
        if (then) then();
        return;
    }
    state.starting = app.timers.after(100ms, [&app, user_id, then = std::move(then)] {
        start(app, user_id);
        if (then) then();
    });
}

void show(App& app) {
    const auto player = user::ownId(app);
    if (!player) return;
    init_user_id(app, *player, [&app] {
        logLine(app, "Launching offer wall");
        app.engine.services.offerWall->launch();
    });
}

} // namespace glyph::offerwall
