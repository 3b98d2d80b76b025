#include "game/module.hpp"

#include "frame/pages.hpp"
#include "game/screens/splash.hpp"

namespace glyph::game {

void install(App& app) {
    using GamePages::PageFolder;
    GamePages::define(app, PageFolder::pages, "splash", splash);
    GamePages::define(app, PageFolder::pages, "home", home);
}

} // namespace glyph::game
