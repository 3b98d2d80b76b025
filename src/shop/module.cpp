/*
 * Registers the two page builders under the names by which GamePages opens them, so a renamed page
 * needs its callers changed too.
 */
#include "shop/module.hpp"

#include "frame/pages.hpp"
#include "shop/screens.hpp"

namespace glyph::shop {

void install(App& app) {
    GamePages::define(app, GamePages::PageFolder::pages_core, "store", store);
    GamePages::define(app, GamePages::PageFolder::pages_core, "bundleoffer", bundleoffer);
}

} // namespace glyph::shop
