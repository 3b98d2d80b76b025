/*
 * Shows the settings menu and the account menu, both as lists of choices laid out by showChoices.
 * A tapped choice closes the modal through closeThen, and its action follows after the delay given
 * for it. The menus link to each other: Settings opens the account menu, whose close task brings
 * Settings back. Linking to Facebook also ends in Settings, reopened once the home page has
 * loaded.
 */
#include "saga/settings_modals.hpp"

#include "account/facebook_utils.hpp"
#include "account/social_actions.hpp"
#include "account/sync.hpp"
#include "frame/pages.hpp"
#include "kit/dialogs.hpp"
#include "kit/notices.hpp"
#include "menus/account_forms.hpp"
#include "saga/invitations.hpp"
#include "saga/level_modal.hpp"
#include "saga/picture_button.hpp"

namespace glyph::GameUtils {
namespace {

struct Choice {
    // The picture name without its ending, as pictureButton takes it.
    const char* picture;
    /// After the modal has closed; absent means at once.
    std::optional<Millis> delay;
    // It takes the app as a parameter, so that plain functions can be listed directly.
    std::function<void(App&)> action;
};

/// Two to a row.
void showChoices(App& app, const std::string& title, const std::vector<Choice>& choices, Task onclose = {}) {
    const auto frame = saga::openLevelModal(app, title, std::move(onclose));
    int place = 0;
    for (const Choice& choice : choices) {
        // The action is copied because the list of choices is a temporary of the caller and is
        // gone before any tap.
        const auto act = [&app, action = choice.action] { action(app); };
        const auto button =
            saga::pictureButton(app, choice.picture, saga::closeThen(app, frame, choice.delay, act));
        // Even places go left and odd ones right, with 20 between them across the centre. Place 3
        // is on the right in row 1, at 155 below the panel's top; place 5 is in row 2, at 210.
        const bool left = place % 2 == 0;
        const int row = place++ / 2;
        button->place(left ? Anchor::CenterRight : Anchor::CenterLeft, centerX(app) + (left ? -10 : 10),
                      frame->panelBounds().yMin + 100 + 55 * row);
        saga::addPoppingControl(frame, button, 0.9);
    }
    ModalActivate(app);
}

// A player with a linked account goes on to the invitations. For the others the link comes first;
// its callback asks for the friends and changes to the home page.
void connectOrInvite(App& app) {
    if (app.user.info && !app.user.info->text("facebook_id").empty()) return saga::inviteFriends(app);
    const auto onLinked = [&app] {
        user::getFacebookFriends(app);
        GamePages::ChangePage(app, "home", {.onLoad = [&app] { ShowSettingsModal(app); }});
    };
    FacebookUtils::Action(app, "me", {.callback = onLinked});
}

void openHowTo(App& app) {
    // Nothing is put between the two parts, so `SERVER_URL` has to end in its own slash.
    GamePages::ChangePage(app, "webview", {.url = app.settings.SERVER_URL + "howto"});
}

void openFaq(App& app) {
    GamePages::ChangePage(app, "webview", {.url = app.game_config.faq_page});
}

void openStore(App& app) {
    GamePages::ChangePage(app, "store");
}

void confirmReset(App& app) {
    // Nothing is cleared until the player confirms. Then the progress goes first, before the
    // notice and the change to the main page.
    ShowConfirmationModal(app, "Progress Reset",
                          "Reset you account's progress and start fresh from the beginning?", "Reset",
                          [&app] {
                              user::clearProgress(app);
                              ShowNotice(app, "Progress Reset", {.fading = true});
                              GamePages::ChangePage(app, "mainpage");
                          });
}

} // namespace

void ShowSettingsModal(App& app) {
    showChoices(app, "Settings",
                {{"images/buttons/facebook_connect", std::nullopt, connectOrInvite},
                 {"images/buttons/howto", std::nullopt, openHowTo},
                 {"images/buttons/faq", 500ms, openFaq},
                 {"images/buttons/account", 500ms, ShowAccountSettingsModal},
                 {"images/buttons/more_coins", 500ms, openStore},
                 {"images/buttons/reset", 1ms, confirmReset}});
}

// The half second before Settings returns is counted from the moment the close task runs.
void ShowAccountSettingsModal(App& app) {
    showChoices(app, "Account Settings",
                {{"images/buttons/username", 500ms, ShowUsernameModal},
                 {"images/buttons/password", 500ms, ShowPasswordModal},
                 {"images/buttons/login_wide", 500ms, ShowLoginModal}},
                [&app] { app.timers.after(500ms, [&app] { ShowSettingsModal(app); }); });
}

} // namespace glyph::GameUtils
