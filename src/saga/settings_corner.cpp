/*
 * Builds the corner panel with its four buttons and the toggle that slides it in and out.
 * settingsCorner attaches the panel to its screen, and toggleCorner and closeCorner find it there
 * through the current page. Both go through the toggle's own `tap`, so a slide starts in one place
 * whoever asks for it. The two switches share flagSwitch, which flips a flag in the app state and
 * saves it.
 */
#include "saga/settings_corner.hpp"

#include "frame/display_utils.hpp"
#include "frame/pages.hpp"
#include "frame/sound.hpp"
#include "saga/gamedata.hpp"
#include "saga/levels.hpp"
#include "saga/picture_button.hpp"
#include "saga/settings_modals.hpp"

namespace glyph {

// Both moves are relative: 90 left and 77 up, then 3 back each way, so the corner ends 87 and 74
// from where it began. A second call would move it that far again.
void SettingsCorner::show(App& app) {
    const auto settle = [&app, corner = refTo(*this)] {
        app.animations.to(corner, {.time = 50ms, .x = 3, .y = 3, .delta = true});
    };
    app.animations.to(
        refTo(*this),
        {.time = 400ms, .x = -90, .y = -77, .delta = true, .easing = Easing::inQuad, .onComplete = settle});
}

namespace saga {
namespace {

/// Takes touches only on its quarter disc, since its picture's box reaches over the open panel's buttons.
class ToggleFace : public Image {
public:
    bool covers(Point local) const override {
        // The disc is centred on the picture's lower right corner, at (46, 39.5) for a size of 92
        // by 79. The point (0, 0) is about 61 away and takes the touch; the upper left corner is
        // about 121 away and lets it through.
        return std::hypot(local.x - width() / 2, local.y - height() / 2) < 72;
    }
};

Ref<SettingsPanel> currentPanel(const App& app) {
    const Ref<PageGroup>& screen = app.globalRegistry.current_page;
    return screen ? screen->attached<ScreenCorner>().settings_panel : Ref<SettingsPanel>();
}

/// The mark is a picture of its own, since a touch that strays off a button takes its pressed look away.
Ref<ButtonObject> flagSwitch(App& app, const std::string& picture, bool AppState::*disabled, Task onOff,
                             Task onOn) {
    auto button = pictureButton(app, picture);
    const auto offMark = app.display.newImage(picture + "_down.png");
    button->insert(1, offMark);
    offMark->isVisible = app.appstate.*disabled;
    // `tap` is set here rather than passed to pictureButton because it needs the mark, which is
    // made after the button. The flag is reached through the member pointer at each tap, so the
    // switch flips the state as it is then.
    button->tap = [&app, offMark, disabled, onOff, onOn] {
        bool& off = app.appstate.*disabled;
        off = !off;
        offMark->isVisible = off;
        // Either switch drops the menu audio when it is turned off.
        if (off) app.globalRegistry.menu_audio.reset();
        (off ? onOff : onOn)();
        appstate::Save(app);
    };
    return button;
}

// Without a game, or with one whose data shows no move yet, there is nothing to confirm and the
// player goes straight home. A game that carries no GameData is treated as begun. Time is frozen
// only on the play page, and the closure holds the same game, so that one resumes even if another
// has become current.
void leaveGame(App& app, const std::shared_ptr<CurrentGame>& game) {
    const GameData* gamedata = game ? game->findAttached<GameData>() : nullptr;
    if (!game || (gamedata && !gamedata->move_made)) return GamePages::ChangePage(app, "home");
    if (app.globalRegistry.current_page_name != "play") return GameUtils::ShowExitConfirmModal(app);
    game->freeze_time = true;
    GameUtils::ShowExitConfirmModal(app, {.onClose = [game] { game->freeze_time = false; }});
}

Ref<ButtonObject> fourthButton(App& app, bool with_settings) {
    // The game is the one that was current when the corner was built, not at the tap.
    if (!with_settings)
        return cornerButton(app, "images/buttons/login",
                            [&app, game = app.globalRegistry.current_game] { leaveGame(app, game); });
    return cornerButton(app, "images/buttons/settings", [&app] {
        GameUtils::ShowSettingsModal(app);
        toggleCorner(app);
    });
}

void slide(App& app, const Ref<SettingsPanel>& panel) {
    if (!panel) return;
    // The toggle is raised after the panel, so that the panel does not cover it.
    panel->toFront();
    panel->toggle_button->toFront();
    // `active` changes only when a slide ends, so a tap during a slide computes the same direction
    // again and the new slide heads for the same end as the one it replaces.
    const bool opening = !panel->active;
    app.animations.cancel(panel);
    // The targets are absolute, so a slide cut short still ends in the right place: closed at the
    // screen's full width and height, open 100 to the left and 95 up.
    app.animations.to(panel, {.time = 400ms,
                              .x = gameWidth(app) - (opening ? 100 : 0),
                              .y = gameHeight(app) - (opening ? 95 : 0),
                              .easing = opening ? Easing::inQuad : Easing::outQuad,
                              .onComplete = [panel, opening] {
                                  if (panel) panel->active = opening;
                              }});
}

Ref<ButtonObject> toggleButton(App& app, const Ref<SettingsPanel>& panel) {
    auto toggle = app.display.newGroup<ButtonObject>();
    const auto face = toggle->insert(app.display.make<ToggleFace>());
    face->picture = app.display.requirePicture("images/buttons/corner_off.png", Folder::resource);
    face->setSize(92, 79);
    buttonize(app, toggle, [&app, panel] { slide(app, panel); });
    toggle->place(Anchor::TopLeft, gameWidth(app), gameHeight(app));
    return toggle;
}

} // namespace

Ref<Group> settingsCorner(App& app, const Ref<PageGroup>& screen, bool with_settings) {
    auto corner = app.display.newGroup<SettingsCorner>();
    const auto panel = corner->insert(app.display.newGroup<SettingsPanel>());
    panel->insert(app.display.newImage("images/corner_bg.png"))->place(Anchor::TopLeft, 0, 0);
    // Each button sits 30 further left and 26 lower than the one before: (162, 68), (132, 94),
    // (102, 120) and (72, 146).
    Point at{162, 68};
    for (const auto& button :
         {soundSwitch(app, "images/buttons/sound"), musicSwitch(app, "images/buttons/music"),
          cornerButton(app, "images/buttons/info"), fourthButton(app, with_settings)}) {
        panel->insert(scaleWidthTo(button, 40))->place(at.x, at.y);
        at = {at.x - 30, at.y + 26};
    }
    panel->place(gameWidth(app), gameHeight(app));
    panel->toggle_button = corner->insert(toggleButton(app, panel));
    screen->attached<ScreenCorner>().settings_panel = panel;
    return corner;
}

void toggleCorner(App& app) {
    if (const auto panel = currentPanel(app)) panel->toggle_button->tap();
}

void closeCorner(App& app) {
    // A panel that is still sliding open is not active yet, so it is left to open.
    if (const auto panel = currentPanel(app); panel && panel->active) toggleCorner(app);
}

Ref<ButtonObject> soundSwitch(App& app, const std::string& picture) {
    // The button's own tap sound came while sound was still off.
    return flagSwitch(
        app, picture, &AppState::audio_disabled, [&app] { stopAllSound(app); },
        [&app] { app.timers.after(1ms, [&app] { playTapSound(app); }); });
}

// Turning music off stops the sound from a timer, by which time the tap has finished and the flag
// is saved.
Ref<ButtonObject> musicSwitch(App& app, const std::string& picture) {
    return flagSwitch(
        app, picture, &AppState::music_disabled,
        [&app] { app.timers.after(1ms, [&app] { stopAllSound(app); }); }, [&app] { playTapSound(app); });
}

Ref<ButtonObject> cornerButton(App& app, const std::string& picture, Task action) {
    return pictureButton(app, picture, [&app, action] {
        app.timers.after(1ms, [&app, action] {
            playTapSound(app);
            // The info button passes no action, so it only makes its sound.
            if (action) action();
        });
    });
}

} // namespace saga
} // namespace glyph
