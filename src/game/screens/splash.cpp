#include "game/screens/splash.hpp"

#include "account/fetch.hpp"
#include "account/signup.hpp"
#include "frame/format.hpp"
#include "frame/pages.hpp"
#include "frame/text.hpp"
#include "game/screens/tile_backdrop.hpp"
#include "kit/activity.hpp"
#include "kit/buttons.hpp"
#include "saga/screen_tasks.hpp"

namespace glyph::game {
namespace {

constexpr double cell = 40;

Ref<Rect> band(App& app, double y, double height) {
    return app.display.newRect(centerX(app), y, gameWidth(app), height, cl_black.withAlpha(0.7));
}

/// The title's letters on tiles of the backdrop that are left blank for them, in two rows at most, so
/// that it keeps to its band: the first row ends at the first space, or after six letters, and every
/// other letter goes on the second.
Ref<Group> titleOnTiles(App& app) {
    constexpr int firstRowLength = 6;
    auto group = app.display.newGroup();
    group->insert(band(app, 150, 2 * cell));
    std::vector<Point> taken;
    bool firstRow = true;
    int column = 0;
    for (const char letter : toUpper(app.gen_config.game_name)) {
        if (firstRow && column > 0 && (letter == ' ' || column == firstRowLength)) {
            firstRow = false;
            column = 0;
        }
        if (letter == ' ') continue;
        const Point at{43 + column * cell, firstRow ? 130.0 : 170.0};
        group->insert(centerText(app, {letter}, at.x, at.y, 30,
                                 {.color = cl_white, .font = app.game_config.title_font}));
        taken.push_back(at);
        ++column;
    }
    group->insert(0, tileBackdrop(app, cell, taken));
    return group;
}

Ref<Group> playControl(App& app) {
    constexpr double y = 370;
    auto control = app.display.newGroup();
    control->insert(band(app, y, 120));
    auto button = control->insert(GameUtils::GetButton(
        app, "Play", 200, 40, {.color = ButtonColor::good, .onTap = [&app] { user::signup(app); }}));
    button->place(centerX(app), y);
    button->yScale = 0.01;
    app.animations.to(button, {.time = 220ms, .delay = 300ms, .scale = 1, .easing = Easing::outBounce});
    return control;
}

void enterGame(App& app) {
    GameUtils::ToggleActivityIndicator(app, false);
    GamePages::ChangePage(app, "mainpage");
    const DebugSwitches& debug = app.debug;
    if (debug.debug_devmode && !debug.debug_start_page.empty())
        GamePages::ChangePage(app, debug.debug_start_page, readPageParams(debug.debug_start_page_params));
}

} // namespace

void fetchPlayerAndEnter(App& app, const Ref<PageGroup>& page) {
    // The fetch calls back in a later frame, by when the player may have been taken elsewhere.
    user::getUser(app, saga::whileOn(app, page, [&app] { enterGame(app); }), false);
}

Ref<PageGroup> splash(App& app, const PageParams&) {
    auto page = app.display.newGroup<PageGroup>();
    page->insert(titleOnTiles(app));
    auto play = page->insert(playControl(app));

    if (app.appstate.api_token) {
        play->alpha = 0;
        fetchPlayerAndEnter(app, page);
    } else if (app.debug.debug_playpage && app.user.info) {
        // Without a player record the play screen would come straight back here, for ever.
        page->loadingCallback = [&app] { GamePages::ChangePage(app, "play"); };
    }
    return page;
}

Ref<PageGroup> home(App& app, const PageParams&) {
    app.globalRegistry.page_timers["home"] =
        app.timers.after(10ms, [&app] { GamePages::ChangePage(app, "splash"); });
    return app.display.newGroup<PageGroup>();
}

} // namespace glyph::game
