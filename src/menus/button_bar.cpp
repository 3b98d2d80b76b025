/*
 * Builds two kinds of button bar, one that leads to the general screens and one with the actions
 * for a match. Both start from `emptyBar`, read the column's x from it while it holds no buttons
 * yet, and then insert picture buttons made by one helper. A bar that stands at the right edge is
 * moved there last, because its position follows from the bounds of what it holds. The actions
 * copy the ids and strings they need, since they run after the builder has returned.
 */
#include "menus/button_bar.hpp"

#include "account/match_record.hpp"
#include "account/player_actions.hpp"
#include "frame/buttons.hpp"
#include "frame/device.hpp"
#include "frame/display_utils.hpp"
#include "frame/pages.hpp"
#include "frame/tables.hpp"
#include "kit/activity.hpp"
#include "menus/opponent.hpp"

namespace glyph {
namespace {

struct Destination {
    // The path without its ending; `pictureButton` adds `_UP.png` and `_DN.png`.
    const char* pictures;
    /// The screen that it opens, then any other on which it is disabled too.
    std::vector<std::string> screens;
    // Counted from the top, and independent of the order in the table: row 0 stands at y 60 and
    // row 3 at 60 + 3 * (52 + 15) = 261.
    int landscapeRow;
};

const Destination destinations[] = {
    {"images/buttons/buttonbar_leaderboard", {"leadertypes", "leaders"}, 3},
    {"images/buttons/buttonbar_store", {"store", "categories"}, 2},
    {"images/buttons/buttonbar_help", {"help"}, 0},
    {"images/buttons/buttonbar_settings", {"settings"}, 1},
};

// A quarter of the screen in portrait, so that the four destinations fill one row; a fifth entry
// would run off the right edge.
double buttonWidth(const App& app) {
    return app.game_config.landscape_mode ? 52 : gameWidth(app) / 4;
}

Ref<Image> addFace(App& app, Group& button, const std::string& file) {
    auto face = button.insert(scaleWidthTo(app.display.newImage(file), buttonWidth(app)));
    face->place(Anchor::TopLeft, 0, 0);
    return face;
}

Ref<ButtonObject> pictureButton(App& app, const std::string& pictures, Task action) {
    auto button = app.display.newGroup<ButtonObject>();
    button->main_image = addFace(app, *button, pictures + "_UP.png");
    button->active_mask = addFace(app, *button, pictures + "_DN.png");
    button->showPressed(false);
    buttonize(app, button, std::move(action));
    return button;
}

Ref<Group> emptyBar(App& app) {
    auto bar = app.display.newGroup();
    if (!app.game_config.landscape_mode) return bar;
    auto side = app.display.newImage("images/menu_pages/menu_sidebar_RT_plain.png");
    bar->insert(scaleHeightTo(side, gameHeight(app)))->place(Anchor::TopLeft, 0, 0);
    side->swallowInput();
    return bar;
}

/// The x of the column of buttons: 3 units right of the middle of the side bar, where there is one.
double columnX(const Group& bar) {
    return bar.width() / 2 + 3;
}

/// Sets the bar against the right edge by what it holds, so that the column never hangs off the screen.
void standAtRightEdge(const App& app, Group& bar) {
    // The bar goes to the origin first, so that `xMax` is measured from there: with a screen width
    // of 480 and an `xMax` of 70, x becomes 410. A button inserted after this step could hang over
    // the edge.
    bar.place(0, 0);
    bar.x = gameWidth(app) - bar.boundsInParent().xMax;
}

Ref<ButtonObject> matchButton(App& app, const std::string& name, double captionInset, double captionY,
                              Task action) {
    auto button = pictureButton(app, "images/buttons/matchstats_" + name, std::move(action));
    auto caption = button->insert(app.display.newImage("images/buttons/matchstats_text_" + name + ".png"));
    // The caption's bottom is `captionY` below the top of the button's pictures, so nearly all of
    // it stands above them.
    scaleWidthTo(caption, buttonWidth(app) - captionInset)
        ->place(Anchor::BottomCenter, buttonWidth(app) / 2, captionY);
    return button;
}

Ref<ButtonObject> chatButton(App& app, const std::string& matchId) {
    return matchButton(app, "chat", 20, 1, [&app, matchId] {
        if (!app.appstate.avatars_disabled)
            return GamePages::ChangePage(app, "setavatar", {.match_id = matchId, .florish = true});
        writeToOpponent(app, matchId);
    });
}

Ref<ButtonObject> blockButton(App& app, const Json& opponent) {
    auto button = matchButton(app, "block", 15, 2, [&app, opponent] { toggleBlock(app, opponent, 130); });
    if (user::isBlocking(app, memberText(opponent, "id"))) button->disable(true);
    return button;
}

/// None when the next move is not the player's.
Task playAction(App& app, const MatchRecord& record) {
    // Two cases give an action: a running game in which it is the player's turn, and no running
    // game when the player is to start the next one, which leads to `setcategory` instead of
    // `play`.
    const auto player = user::ownId(app);
    const PageParams params{.match_id = record.match.id};
    if (record.current_game && record.current_game->current_user_id == player)
        return [&app, params] {
            GameUtils::ToggleActivityIndicator(app, true);
            GamePages::ChangePage(app, "play", params);
        };
    if (!record.current_game && record.match.next_game_starting_user_id == player)
        return [&app, params] { GamePages::ChangePage(app, "setcategory", params); };
    return {};
}

Ref<ButtonObject> playButton(App& app, const MatchRecord& record) {
    auto button = matchButton(app, "play", 20, 2, playAction(app, record));
    auto inactive_mask = addFace(app, *button, "images/buttons/matchstats_play_IN.png");
    // An absent action from `playAction` shows here as an empty `tap`, and the inactive picture
    // then covers the button.
    inactive_mask->alpha = button->tap ? 0 : 1;
    return button;
}

} // namespace

Ref<Group> GameUtils::GetButtonBar(App& app) {
    const bool landscape = app.game_config.landscape_mode;
    auto bar = emptyBar(app);
    const double x = columnX(*bar);
    double rowX = 0;
    for (const Destination& destination : destinations) {
        const auto open = [&app, screen = destination.screens.front()] {
            GamePages::ChangePage(app, screen);
        };
        auto button = bar->insert(pictureButton(app, destination.pictures, open));
        // The leaderboard button is thus disabled on `leaders` as well, though it opens
        // `leadertypes`.
        if (in_table(app.globalRegistry.current_page_name, destination.screens)) button->disable();
        if (landscape) {
            button->place(Anchor::TopCenter, x, 60 + destination.landscapeRow * (buttonWidth(app) + 15));
            if (isIpad(app)) button->yScale *= 0.9;
        } else {
            button->place(Anchor::TopLeft, rowX, 0);
            rowX += buttonWidth(app);
        }
    }
    if (landscape)
        standAtRightEdge(app, *bar);
    else
        bar->place(Anchor::BottomLeft, 0, gameHeight(app));
    return bar;
}

Ref<Group> GameUtils::GetButtonBar(App& app, const MatchRecord& record) {
    auto bar = emptyBar(app);
    const double x = columnX(*bar);
    double y = 112;
    // A braced list is evaluated from left to right, so the buttons are also made in this order;
    // they stand at y 112, 180 and 248.
    for (const auto& button : {chatButton(app, record.match.id), blockButton(app, record.opponent_user),
                               playButton(app, record)}) {
        bar->insert(button)->place(Anchor::TopCenter, x, y);
        y += 68;
    }
    standAtRightEdge(app, *bar);
    return bar;
}

} // namespace glyph
