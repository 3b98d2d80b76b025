/*
 * Registers this module's page constructors under the names by which GamePages::ChangePage opens
 * them.
 */
#include "matches/module.hpp"

#include "frame/pages.hpp"
#include "matches/screens.hpp"

namespace glyph::matches {

void install(App& app) {
    // These names are also written out where screens are opened: the category summary asks for
    // "playcategory" and the match summary for "setcategory", so a renaming has to cover both
    // places.
    const std::pair<const char*, GamePages::Constructor> screens[] = {{"categories", categories},
                                                                      {"categorysummary", categorysummary},
                                                                      {"playcategory", playcategory},
                                                                      {"setcategory", setcategory},
                                                                      {"matchsummary", matchsummary}};
    for (const auto& [name, constructor] : screens)
        GamePages::define(app, GamePages::PageFolder::pages, name, constructor);
}

} // namespace glyph::matches
