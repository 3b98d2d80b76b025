/*
 * Builds the screen that lists the categories and sells the locked ones. Called without a result,
 * the constructor requests the categories and answers with a waiting page; called with one, it
 * fills a ListPage from top to bottom, the coin balance first. A tap on a locked row opens a
 * confirmation, and only its button starts the unlocking.
 */
#include "account/coins.hpp"
#include "account/match_actions.hpp"
#include "frame/tables.hpp"
#include "kit/dialogs.hpp"
#include "kit/modal.hpp"
#include "kit/table_view.hpp"
#include "matches/pieces.hpp"
#include "matches/screens.hpp"
#include "menus/list_page.hpp"
#include "menus/names.hpp"
#include "shop/rows.hpp"

#include <fmt/format.h>

namespace glyph::matches {
namespace {

void addBalance(App& app, ListPage& list) {
    constexpr double height = 44;
    list.addPanel(height);
    list.content->insert(centerText(app, "You have " + coinsText(user::coinBalance(app)), centerX(app),
                                    list.y + 21, 17, shareBold(cl_black)));
    list.y += height + 10;
}

void confirmPurchase(App& app, const CategoryRecord& category) {
    const auto buy = [&app, id = category.id] {
        GameUtils::KillModal(app);
        // Comes before the unlocking, so that a list rebuilt because of it opens at the same
        // scroll position.
        GameUtils::LockTableScroll(app);
        user::unlockCategory(app, id);
    };
    GameUtils::ShowConfirmationModal(app, "Purchase " + shortened(category.name, 18),
                                     fmt::format("Costs {} coins", category.cost), "Buy", buy);
}

void addCategories(App& app, ListPage& list, const std::vector<CategoryRecord>& listed) {
    // One panel lies behind all the rows, so its height is worked out beforehand: three categories
    // need 59 * 3 + 6 = 183.
    list.addPanel(59 * count(listed) + 6);
    list.y -= 8;
    for (const CategoryRecord& category : listed) {
        const bool unlocked = is_unlocked(app, category);
        ActionItemOptions row =
            shop::categoryRow(category, unlocked, fmt::format("unlock for {} coins", category.cost));
        // Copies the whole record, because the list it comes from is gone once the page is built.
        if (!unlocked) row.tap = [&app, category] { confirmPurchase(app, category); };
        list.addRow(category.name, row);
    }
}

} // namespace

Ref<PageGroup> categories(App& app, const PageParams& params) {
    if (params.result.is_null() || !params.api_call) {
        auto page = waitingPage(app);
        user::getCategories(app);
        return page;
    }
    auto listed = readCategories(member(params.result, "categories"));
    // In this mode only the categories that can still be bought are listed.
    if (params.bounce_to_match)
        std::erase_if(listed, [&app](const CategoryRecord& category) { return is_unlocked(app, category); });

    ListPage list(app, 0);
    addBalance(app, list);
    addCategories(app, list, listed);
    return list.finish({.top = 55, .menu_music = false});
}

} // namespace glyph::matches
