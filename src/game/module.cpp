/*
 * Plugs the game into the framework by defining its pages and filling slots in app.ops. The kit
 * hooks go in first, then the pages, then the level rules, the lives corner and the dialogs. It
 * registers functions for later calls and opens no page itself.
 */
#include "game/module.hpp"

#include "frame/operations.hpp"
#include "frame/pages.hpp"
#include "game/kit_hooks.hpp"
#include "game/level_dialogs.hpp"
#include "game/lives_corner.hpp"
#include "game/play/outcome_card.hpp"
#include "game/progression.hpp"
#include "game/screens/mainpage.hpp"
#include "game/screens/play.hpp"
#include "game/screens/side_screens.hpp"
#include "game/screens/splash.hpp"
#include "game/wheel_actions.hpp"
#include "menus/list_row.hpp"
#include "saga/progress.hpp"

namespace glyph::game {

void install(App& app) {
    installKitHooks(app);
    using GamePages::PageFolder;
    // The two "splash" pages differ by folder, pages here and pages_core below.
    GamePages::define(app, PageFolder::pages, "splash", splash);
    GamePages::define(app, PageFolder::pages, "home", home);
    GamePages::define(app, PageFolder::pages, "mainpage", mainpage);
    GamePages::define(app, PageFolder::pages, "play", play);
    GamePages::define(app, PageFolder::pages, "newuser", newuser);
    GamePages::define(app, PageFolder::pages, "outcome", outcome);
    GamePages::define(app, PageFolder::pages_core, "splash", sharedSplash);

    app.ops->GetLevelScenario = levelScenario;
    app.ops->GetGameTarget = gameTarget;
    // The caller's outcome options are not passed on.
    app.ops->GameOutcome = [](App& running, const OutcomeOptions&) { finishLevel(running); };
    app.ops->gameTurnResult = user::wheelTurnResult;
    app.ops->GetStars = saga::starsFor;
    app.ops->GetLivesGroup = livesCorner;
    app.ops->GetActionItem = [](App& running, const std::string& label, const ActionItemOptions& options) {
        return buildListRow(running, label, options);
    };
    // The wrapper is needed because showScenarioInfo has a third parameter, whose default applies
    // just in a direct call.
    app.ops->ShowScenarioInfoModal = [](App& running, const ExitConfirmOptions& options) {
        showScenarioInfo(running, options);
    };
    // Here the direct call fills in two defaults, the exit and cancel pictures.
    app.ops->ShowExitConfirmModal = [](App& running, const ExitConfirmOptions& options) {
        showExitConfirm(running, options);
    };
}

} // namespace glyph::game
