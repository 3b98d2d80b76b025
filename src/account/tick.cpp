#include "account/tick.hpp"

#include "account/turn.hpp"
#include "frame/operations.hpp"
#include "frame/pages.hpp"

namespace glyph::user {

void updateTimers(App& app) {
    Registry& registry = app.globalRegistry;
    const bool playing = registry.current_page_name == "play" && registry.current_game;
    if (app.debug.debug_spins && playing && app.ops->autoSpin) app.ops->autoSpin(app);

    // A request is cleared before it is acted on, so that one that fails is not repeated every second.
    if (!registry.spinning && std::exchange(registry.killGame, false))
        gameTurnResult(app, TurnOutcome::killed);
    if (!registry.spinning && std::exchange(registry.suspendGame, false))
        app.ops->SuspendGame(app, [&app] { GamePages::ChangePage(app, "mainpage"); });

    if (registry.modal_mode && registry.modal) registry.modal->toFront();
    app.engine.collectGarbage();
}

} // namespace glyph::user
