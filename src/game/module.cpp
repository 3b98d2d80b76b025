#include "game/module.hpp"

#include "frame/operations.hpp"
#include "frame/pages.hpp"
#include "game/kit_hooks.hpp"
#include "game/play/outcome_card.hpp"
#include "game/progression.hpp"
#include "game/screens/mainpage.hpp"
#include "game/screens/play.hpp"
#include "game/screens/splash.hpp"
#include "saga/levels.hpp"

namespace glyph::game {

void install(App& app) {
    installKitHooks(app);
    using GamePages::PageFolder;
    GamePages::define(app, PageFolder::pages, "splash", splash);
    GamePages::define(app, PageFolder::pages, "home", home);
    GamePages::define(app, PageFolder::pages, "mainpage", mainpage);
    GamePages::define(app, PageFolder::pages, "play", play);

    app.ops->GetLevelScenario = levelScenario;
    app.ops->GetGameTarget = gameTarget;
    app.ops->GameOutcome = [](App& running, const OutcomeOptions&) { finishLevel(running); };
}

} // namespace glyph::game
