/*
 * Builds the screen on which the player picks the category for a match's next game. The match
 * record supplies both lists of choices: a tap on an unlocked one creates the game at once, a
 * locked one asks for confirmation first. Shuffling and the category shop are the other ways on.
 * The layout follows the list's running y, so the header, tab, panel and rows must be added in the
 * order they have here.
 */
#include "account/coins.hpp"
#include "account/match_actions.hpp"
#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "frame/pages.hpp"
#include "frame/sound.hpp"
#include "frame/tables.hpp"
#include "kit/action_item.hpp"
#include "kit/buttons.hpp"
#include "kit/dialogs.hpp"
#include "kit/modal.hpp"
#include "matches/pieces.hpp"
#include "matches/screens.hpp"
#include "menus/list_page.hpp"
#include "menus/names.hpp"
#include "shop/rows.hpp"

#include <fmt/format.h>

namespace glyph::matches {
namespace {

/// After a shuffle or a refresh the previous screen is this one, and the back button would never leave it.
void keepWayBack(App& app, const std::string& match_id) {
    Registry& registry = app.globalRegistry;
    if (registry.previous_page_name != registry.current_page_name) return;
    // resolveWayBack prefers this page to the previous one. The match id goes along because the
    // summary needs it to open the same match.
    registry.current_page_params.backtrack_page = "matchsummary";
    registry.current_page_params.backtrack_params =
        std::make_shared<const PageParams>(PageParams{.match_id = match_id});
}

void addOpponent(App& app, Group& content, const MatchRecord& record) {
    const Json& opponent = record.opponent_user;
    const PictureMap pictures = user::getFacebookIcons(app, Json::array({opponent}));
    content.insert(avatarOf(app, record, opponent, pictures, 48))->place(Anchor::CenterLeft, 12, 26);
    // The text ends 12 from the right edge and may be the screen's width less 90, so it starts at
    // 78 at the earliest, clear of the avatar that begins at 12 and is 48 wide.
    content.insert(rightText(app, "Game with " + nameOf(opponent), gameWidth(app) - 12, 26, 25,
                             shareBold(cl_white, gameWidth(app) - 90)));
}

Ref<Group> shuffleButton(App& app, const std::string& match_id) {
    auto button = app.display.newGroup();
    // The plate is centred on the group's origin and reaches 45 to either side. The text ends at
    // 21 and the coin at 40, so both stay inside it.
    button
        ->insert(
            app.display.newRoundedRect(0, 0, 90, 30, 4, Gradient{{0.95, 0.95, 0.95}, {0.75, 0.75, 0.75}}))
        ->setStroke(1, cl_dark_dark_grey);
    button->insert(rightText(app, "Shuffle - 1", 21, 0, 12, shareBold(cl_dark_dark_grey)));
    button->insert(getCoinsImage(app, 1))->place(Anchor::CenterRight, 40, 0);
    button->attached<InputMarks>()._is_tapable = true;
    // The id is captured by value, because the tap comes long after the caller's string may be
    // gone.
    button->onTap([&app, match_id](const TapEvent&) {
        playTapSound(app);
        user::shuffleCategories(app, match_id);
        return false;
    });
    return button;
}

/// The server takes the price when the game is created.
void confirmUnlock(App& app, const std::string& match_id, const CategoryRecord& category) {
    // Runs only if the player confirms, after this function has returned, so it holds copies of
    // both ids. The dialog is taken down before the game is requested.
    const auto unlock = [&app, match_id, id = category.id] {
        GameUtils::KillModal(app);
        user::createGame(app, match_id, id);
    };
    GameUtils::ShowConfirmationModal(
        app, "Unlock Category?", fmt::format("{} costs {} coins", shortened(category.name), category.cost),
        "Unlock", unlock, {.height = 130});
}

void addChoices(App& app, ListPage& list, const Match& match) {
    // Each tap handler keeps its own copy of the category and the match id, and so does not lean
    // on the record that the screen was built from. Unlocked categories come first.
    for (const CategoryRecord& category : match.next_game_categories_unlocked)
        list.addRow(category.name, {.icon = shop::starIcon(app), .tap = [&app, id = match.id, category] {
                                        user::createGame(app, id, category.id);
                                    }});
    for (const CategoryRecord& category : match.next_game_categories_locked)
        list.addRow(category.name,
                    {.icon = "images/icons/lock.png",
                     .text_padding = 60,
                     .text_x_offset = -10,
                     .tag_line = fmt::format("{} coins to unlock category!", category.cost),
                     .tap = [&app, id = match.id, category] { confirmUnlock(app, id, category); }});
}

Ref<ButtonObject> moreButton(App& app, const std::string& match_id) {
    // Carrying the match id is what ties the shop to this match; without it the shop would open as
    // the general one.
    const auto openShop = [&app, match_id] {
        GamePages::ChangePage(app, "categories", {.bounce_to_match = match_id});
    };
    return GameUtils::GetButton(app, "More", 40, 25, {.color = ButtonColor::important, .onTap = openShop});
}

void addBalance(App& app, Group& content, double y) {
    content.insert(scaleWidthTo(app.display.newImage("images/coin.png"), 30))->place(30, y);
    content.insert(leftText(app, "Coin balance: " + number_format(user::coinBalance(app)), 52, y, 20,
                            shareBold(cl_white, gameWidth(app) - 60)));
}

} // namespace

Ref<PageGroup> setcategory(App& app, const PageParams& params) {
    // An absent id is looked up as an empty one, so both a missing and an unknown match end in
    // giveUp.
    const auto record = findMatch(app, params.match_id.value_or(""));
    if (!record) return giveUp(app, "Match not found");
    const Match& match = record->match;
    // Both lists share one panel, which is 10 high plus 60 for each row: two unlocked and three
    // locked categories make 310.
    const int rows = count(match.next_game_categories_unlocked) + count(match.next_game_categories_locked);
    const double right = gameWidth(app) - 12;
    keepWayBack(app, match.id);

    ListPage list(app, 82);
    Group& content = *list.content;
    addOpponent(app, content, *record);
    list.addTab("Choose a Category", 150);
    // Uses list.y as the tab left it, so this has to come before the panel and the rows.
    content.insert(shuffleButton(app, match.id))->place(Anchor::BottomRight, right, list.y - 4);
    // With the usual five rows, a short screen has just room for the balance.
    const double balanceY =
        list.addPanel(10 + 60 * rows)->boundsInParent().yMax + (gameHeight(app) < 500 ? 21 : 30);
    addChoices(app, list, match);
    // Here list.y is read after the rows were added, and the button goes 20 above it. Without rows
    // there is nothing to stand beside, and it joins the coin balance on its line.
    content.insert(moreButton(app, match.id))
        ->place(Anchor::CenterRight, right - 6, rows > 0 ? list.y - 20 : balanceY);
    addBalance(app, content, balanceY);
    return list.finish({.top = 47, .button_bar = false, .menu_music = false});
}

} // namespace glyph::matches
