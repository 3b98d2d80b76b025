/*
 * Holds the table of screens and answers questions from it: which way a screen change slides, and
 * which temporary values go when a screen opens. CheckSlideLeft and CleanTempVariables look up the
 * page names stored in the registry, so those must be up to date before either is called.
 * GetDisplayName stands apart and reads only the player record it is given.
 */
#include "kit/page_table.hpp"

#include "frame/format.hpp"

namespace glyph::GameUtils {
namespace {

void clearTemporaryValues(App& app, const PageData& page) {
    Registry& registry = app.globalRegistry;
    // The entry's value is compared here, and it is also the key erased from the account. An
    // absent save_temp equals no string, so then every entry goes.
    std::erase_if(registry.tempData, [&](const auto& entry) {
        if (entry.second == page.save_temp) return false;
        if (app.user.info) app.user.info->account.erase(entry.second);
        return true;
    });
    // Here the entry's key is compared, not its value; an absent name again spares nothing.
    std::erase_if(registry.globalTempData,
                  [&page](const auto& entry) { return entry.first != page.save_global_temp; });
}

} // namespace

// The table is built anew on each call because some titles come from the app's configuration.
// Fields left out of a row keep the defaults of PageData, and an unknown name gets those defaults
// throughout, so it ranks at depth 4.
PageData GetPageData(const App& app, const std::string& pageName) {
    const std::optional<std::string> none;
    const std::map<std::string, PageData> pages{
        // title, depth, back button, its target, the label of one that leads here, purchases
        {"newuser", {"", 0.01}},
        {"emaillogin", {"", 0.02}},
        {"mainpage", {app.gen_config.game_name, 1, false, none, "Home", true}},
        {"matchsummary", {"Match", 2, true, "mainpage", none, true}},
        {"categorysummary", {"Category", 2, true, "mainpage", none, true}},
        {"newgame", {"New Match", 2, true, "mainpage", none, true}},
        {"leaders", {"Leaders", 4, true, "leadertypes", none, true}},
        {"store", {"Store", 2, true, "mainpage", "Store", true}},
        {"storeitems", {"Store", 3, true, "store", "Store", true}},
        {"help", {"Help", 2, true, "mainpage", "Back", true}},
        {"bundleoffer", {"Special Offer!", 7}},
        {"settings", {"Settings", 2, true, "mainpage", "Settings", true}},
        {"leadertypes", {"Leader Types", 3, true, "mainpage", "Types", true}},
        {"setcategory", {"Pick a " + capitalize(app.game_config.category_label), 4, true, none, none, true}},
        {"categories", {capitalize(app.game_config.category_label_plural), 3, true, "store", none, true}},
        {"webview", {"", 3, true}},
        {"userlist", {"Start a game", 4, true, "mainpage"}},
        {"setavatar", {"Lookin' Good!", 4, true, "settings"}},
    };
    const auto found = pages.find(pageName);
    return found == pages.end() ? PageData{} : found->second;
}

bool CheckSlideLeft(const App& app) {
    // From "settings" (2) to "mainpage" (1) this is true, and the other way false. Equal ranks,
    // such as "userlist" and "setavatar", also give false.
    return GetPageData(app, app.globalRegistry.current_page_name).depth_rank <
           GetPageData(app, app.globalRegistry.previous_page_name).depth_rank;
}

void CleanTempVariables(App& app) {
    const PageData page = GetPageData(app, app.globalRegistry.current_page_name);
    if (page.clean_temp) clearTemporaryValues(app, page);
    // Entries whose object is gone are dropped on every screen, whatever its page data says.
    std::erase_if(app.globalRegistry.display_items, [](const auto& entry) { return !entry.second; });
}

std::optional<std::string> GetDisplayName(const Json& player) {
    const auto text = [&player](std::string_view key) { return memberText(player, key); };
    for (const std::string& name : {text("username"), text("first_name") + text("last_name")})
        if (!name.empty()) return name;
    return asText(member(player, "email"));
}

} // namespace glyph::GameUtils
