/*
 * Connects the menus to the app by filling in one operation and registering five page constructors
 * by name.
 */
#include "menus/module.hpp"

#include "frame/operations.hpp"
#include "frame/pages.hpp"
#include "menus/avatars.hpp"
#include "menus/screens.hpp"

namespace glyph::menus {

void install(App& app) {
    app.ops->FetchFBIcon = [](App& owner, const std::string& id) { GameUtils::FetchFBIcon(owner, id); };

    // These names are what ChangePage is given. The settings screen reopens itself as "settings",
    // for example, so a name changed here has to change there as well.
    const std::pair<const char*, GamePages::Constructor> screens[] = {{"help", help},
                                                                      {"webview", webview},
                                                                      {"settings", settings},
                                                                      {"leadertypes", leadertypes},
                                                                      {"leaders", leaders}};
    for (const auto& [name, constructor] : screens)
        GamePages::define(app, GamePages::PageFolder::pages_core, name, constructor);
}

} // namespace glyph::menus
