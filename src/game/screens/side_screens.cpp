/*
 * Builds the loading screen, the first-run choice and the result screen. The loading screen moves
 * on by itself: with a token it fetches the player, and without one it leaves a callback on the
 * page. The other two wait for a tap, the result screen by way of a banner and a modal.
 */
#include "game/screens/side_screens.hpp"

#include "account/facebook_utils.hpp"
#include "account/signup.hpp"
#include "frame/buttons.hpp"
#include "frame/display_utils.hpp"
#include "frame/encoding.hpp"
#include "frame/pages.hpp"
#include "game/screens/splash.hpp"
#include "kit/backgrounds.hpp"
#include "saga/level_banner.hpp"
#include "saga/picture_button.hpp"
#include "saga/screen_tasks.hpp"

namespace glyph::game {
namespace {

// The app label is escaped because a space or '&' in it would break the query; the subject is
// written already escaped.
std::string loginTroubleForm(const App& app) {
    const GameConfig& config = app.game_config;
    return config.support_desk_url + "anonymous_requests/new?ticket[fields][" + config.support_field_app +
           "]=" + urlEscape(app.settings.APP_LABEL) + "&ticket[subject]=Login%20trouble";
}

} // namespace

Ref<PageGroup> sharedSplash(App& app, const PageParams&) {
    auto page = app.display.newGroup<PageGroup>();
    page->insert(app.display.newScreenRect(cl_contentBG));
    // The JPEG is optional: where it cannot be loaded, the PNG takes its place.
    auto picture = app.display.tryImage("images/loading_bg.jpg");
    if (!picture) picture = app.display.newImage("images/loading_bg.png");
    page->insert(scaleWidthTo(picture, gameWidth(app)))->place(centerX(app), centerY(app));

    if (app.appstate.api_token)
        fetchPlayerAndEnter(app, page);
    else // Without a player record the play screen would come straight back here, for ever.
        page->loadingCallback =
            saga::goTo(app, app.debug.debug_playpage && app.user.info ? "play" : "newuser");
    return page;
}

Ref<PageGroup> newuser(App& app, const PageParams&) {
    // Empties the registry's reference in the same step, so that nothing finds the removed bar
    // there later.
    killGroup(std::exchange(app.globalRegistry.nav_bar, {}));
    auto page = app.display.newGroup<PageGroup>();
    page->insert(app.display.newScreenRect({0.9, 0.9, 1}));
    page->insert(app.display.newImage("images/title_tiles.png"))->place(centerX(app), 240);

    // Captures the page by reference, so it may be used only while this function runs.
    const auto addButton = [&](const char* picture, Task onTap) {
        return page->insert(saga::pictureButton(app, picture, std::move(onTap), "_up"));
    };
    const auto login = addButton("images/buttons/fb_login", [&app] {
        FacebookUtils::Action(app, "me", {.callback = saga::goTo(app, "mainpage")});
    });
    const auto anonymous = addButton("images/buttons/continue_btn", [&app] { user::signup(app); });
    const auto contact =
        addButton("images/buttons/contact_btn", saga::goTo(app, "webview", {.url = loginTroubleForm(app)}));
    // Has to come before the two lines below, which copy the login button's scale so that all
    // three pictures stay in proportion. In landscape the login picture keeps its own scale.
    if (!app.game_config.landscape_mode) scaleWidthTo(login, 200);
    anonymous->setScale(login->xScale);
    contact->setScale(login->xScale);
    login->place(Anchor::TopCenter, centerX(app), 100);
    anonymous->place(Anchor::TopCenter, centerX(app), 325);
    contact->place(Anchor::BottomLeft, centerX(app) + 27, gameHeight(app) - 8);
    return page;
}

Ref<PageGroup> outcome(App& app, const PageParams& params) {
    auto page = app.display.newGroup<PageGroup>();
    page->insert(GameUtils::GetBG(app));
    // `level` is copied, since `params` is only a reference and the banner may call back after
    // this function has returned. Without a level, 1 is offered.
    const auto offerLevel = [&app, level = params.level.value_or(1)](const saga::LevelBanner& banner) {
        // The screen has no control of its own, and the modal can be closed.
        makeTapable(banner.dim, [&app] { GamePages::ChangePage(app, "mainpage"); });
        GameUtils::ShowLevelConfirmModal(app, level);
    };
    // The task goes to the banner rather than being run here, because it needs the banner's `dim`
    // for the way back to the main page.
    saga::dropLevelBanner(app, page, params.level_complete, offerLevel);
    return page;
}

} // namespace glyph::game
