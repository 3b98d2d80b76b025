/*
 * Builds the settings page from the device's stored flags and the player's data. Every on/off row
 * passes through one helper that picks its wording and colours from the current state. Device
 * switches change a flag, save it and open the page again, while the matchup and notification
 * switches leave the change to the account actions. The account rows open modal forms. A row keeps
 * no state of its own, so a changed value shows only when the page is built anew.
 */
#include "account/settings_actions.hpp"
#include "frame/pages.hpp"
#include "frame/sound.hpp"
#include "kit/action_item.hpp"
#include "kit/table_view.hpp"
#include "menus/account_forms.hpp"
#include "menus/list_page.hpp"
#include "menus/names.hpp"
#include "menus/screens.hpp"

namespace glyph::menus {
namespace {

/// The one game on this frame in which an opponent's solution makes the device vibrate.
constexpr std::string_view vibratingApp = "spindrel";

// The wording of one on/off row. The state is put after the prefix, as in "Audio - Enabled".
struct SwitchRow {
    const char* prefix;
    // Shown while the setting is on, so it tells what a tap will do and not what holds now. A row
    // made by buildListRow cuts such a line when it is over 60 bytes.
    const char* whenOn;
    const char* whenOff;
    const char* icon;
};

constexpr SwitchRow audioRow{"Audio - ", "(Turn off sound)", "(Turn on sound)",
                             "images/core/icons/sound_icon.png"};
constexpr SwitchRow musicRow{"Music - ", "(Turn off music)", "(Turn on music)",
                             "images/core/icons/music_icon.png"};
constexpr SwitchRow vibrateRow{"Vibrate - ", "(Turn off vibration when opponent solves puzzle)",
                               "(Turn on vibration when opponent solves puzzle)",
                               "images/core/icons/vibrate_icon.png"};
constexpr SwitchRow avatarsRow{"Avatars - ", "(Turn off avatars)", "(Turn on avatars)",
                               "images/core/icons/avatars/avatar_smile.png"};
constexpr SwitchRow matchupsRow{"Random Matchups - ", "(Push to disable matchups from random opponents)",
                                "(Push to allow matchups from random opponents)",
                                "images/core/icons/randoms_icon.png"};
constexpr SwitchRow notificationsRow{"Notifications - ", "(Push to disable notifications)",
                                     "(Push to allow notifications)",
                                     "images/core/icons/notification_icon.png"};

void addSwitch(ListPage& list, const SwitchRow& row, bool on, Task tap, double gap) {
    list.addRow(std::string(row.prefix) + (on ? "Enabled" : "Disabled"),
                {.icon = row.icon,
                 .bg_color = on ? cl_goodbuttonbg : cl_badbuttonbg,
                 .text_color = on ? cl_goodbuttontext : cl_badbuttontext,
                 .tag_line = on ? row.whenOn : row.whenOff,
                 .tap = std::move(tap)},
                gap);
}

/// A preference of this device. The screen is rebuilt with its list where it was.
void addLocalSwitch(App& app, ListPage& list, const SwitchRow& row, bool AppState::*disabled,
                    void (*beforeTurningOff)(App&) = nullptr) {
    // The stored flags say "disabled", the opposite of what the row shows.
    const bool on = !(app.appstate.*disabled);
    // Keeps the state the row was built with. That stays right because each tap rebuilds the page,
    // and with it the handler.
    const auto flip = [&app, disabled, beforeTurningOff, on] {
        if (!on)
            playTapSound(app);
        else if (beforeTurningOff)
            beforeTurningOff(app);
        // Storing the old `on` as the new `disabled` is the flip: with audio on, the flag is false
        // and `on` is true, so a tap stores true and the rebuilt row reads "Disabled". The flag
        // has to be set before the page is reopened, since the new rows are read from it.
        app.appstate.*disabled = on;
        appstate::Save(app);
        GameUtils::LockTableScroll(app);
        GamePages::ChangePage(app, "settings");
    };
    addSwitch(list, row, on, flip, 10);
}

// Makes a row's tap out of a plain function that takes the app, with the sound played before the
// action runs.
Task withTapSound(App& app, void (*action)(App&)) {
    return [&app, action] {
        playTapSound(app);
        action(app);
    };
}

void addAccountRows(App& app, ListPage& list, const PlayerInfo& player) {
    list.addRow("Login", {.icon = "images/core/icons/login_icon.png",
                          .bg_color = cl_light_grey,
                          .tag_line = "Login with an account from a different device",
                          .tap = withTapSound(app, GameUtils::ShowLoginModal)});

    // A name over 24 bytes is cut and ends in dots, and an empty one is shown as "--none--".
    const std::string name = player.username();
    list.addRow("Change Username", {.icon = "images/core/icons/settings_icon.png",
                                    .bg_color = cl_light_grey,
                                    .tag_line = "Currently: " + (name.empty() ? "--none--" : shortened(name)),
                                    .tap = withTapSound(app, GameUtils::ShowUsernameModal)});

    // A password not yet set gets the same colours as a switch that is off, to draw the eye to it.
    const bool set = asFlag(player["password_set"]);
    list.addRow(std::string("Password - ") + (set ? "Set" : "Set It"),
                {.icon = "images/core/icons/password_icon.png",
                 .bg_color = set ? cl_light_grey : cl_badbuttonbg,
                 .text_color = set ? std::nullopt : std::optional(cl_badbuttontext),
                 .tag_line = set ? "Change it?" : "Set to enable access from other devices",
                 .tap = withTapSound(app, GameUtils::ShowPasswordModal)});
}

} // namespace

Ref<PageGroup> settings(App& app, const PageParams&) {
    const PlayerInfo nobody;
    // Without user info the rows are built from an empty player. No handler captures this
    // reference, so it need not outlive the function.
    const PlayerInfo& player = app.user.info ? *app.user.info : nobody;
    const bool vibrates = app.settings.APP_LABEL == vibratingApp;

    ListPage list(app);
    // The height follows from the rows below and has to change with them. With vibration there are
    // four rows 60 apart and five 58 apart, so the last starts at 500 and ends at 560, while the
    // panel reaches from 20 to 570. Without it, one row of 60 falls away and so do 60 of the
    // height.
    list.addPanel(vibrates ? 550 : 490);
    // The panel and the tab come before the first row, because both are placed at the running y,
    // which the rows then move on.
    list.addTab("Under the Hood");
    addLocalSwitch(app, list, audioRow, &AppState::audio_disabled, stopAllSound);
    addLocalSwitch(app, list, musicRow, &AppState::music_disabled, stopAllSound);
    if (vibrates) addLocalSwitch(app, list, vibrateRow, &AppState::vibrate_disabled, playTapSound);
    addLocalSwitch(app, list, avatarsRow, &AppState::avatars_disabled);
    // Only the text "1" counts as allowed; any other value shows the row as disabled.
    addSwitch(list, matchupsRow, player.text("allow_random_matchups") == "1",
              withTapSound(app, user::toggleRandomMatchup), 8);
    addSwitch(
        list, notificationsRow, player.text("allow_notifications") == "1",
        [&app] { user::toggleNotifications(app); }, 8);
    addAccountRows(app, list, player);
    return list.finish();
}

} // namespace glyph::menus
