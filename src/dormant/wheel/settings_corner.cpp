/*
 * Builds the settings disc that slides out of the bottom right corner, and the button that moves
 * it. settingsCorner puts both in one group and records the panel in the screen's ScreenCorner; a
 * tap on the button then calls slide, which runs the disc between the two places given by placeOf.
 * The panel's active flag tells which of them it has reached.
 */
#include "saga/settings_corner.hpp"

#include "dormant/wheel/modals.hpp"
#include "frame/display_utils.hpp"
#include "frame/pages.hpp"
#include "saga/gamedata.hpp"
#include "saga/picture_button.hpp"

#include <numbers>

namespace glyph::wheel {
namespace {

constexpr double discRadius = 200;
/// The side of the toggle's part that is on the screen.
constexpr double toggleQuarter = 44;

// Goes straight home only when no move was made and the page is not "play"; otherwise the exit
// dialog comes first. commitSpin marks a move at the release of the wheel, so even one spin brings
// up the dialog.
void leaveLevel(App& app) {
    const Registry& registry = app.globalRegistry;
    const GameData* data = registry.current_game ? registry.current_game->findAttached<GameData>() : nullptr;
    if ((data && data->move_made) || registry.current_page_name == "play")
        GameUtils::ShowExitConfirmModal(app);
    else
        GamePages::ChangePage(app, "home");
}

// Gives the centre of the disc. On a 320 by 480 screen it is (320, 480) when open, so that a
// quarter shows, and (520, 680) when closed, a full radius beyond both edges.
Point placeOf(const App& app, bool open) {
    const double beyond = open ? 0 : discRadius;
    return {gameWidth(app) + beyond, gameHeight(app) + beyond};
}

void slide(App& app, const Ref<SettingsPanel>& panel) {
    if (!panel) return;
    panel->toFront();
    panel->toggle_button->toFront();
    // The flag changes on arrival, not at the tap, so a second tap during the slide starts it
    // again in the same direction. The running animation is cancelled first, or two would pull at
    // the panel.
    const bool opening = !panel->active;
    const Point to = placeOf(app, opening);
    const auto arrive = [panel, opening] {
        if (panel) panel->active = opening;
    };
    app.animations.cancel(panel);
    app.animations.to(panel, {.time = 300ms, .x = to.x, .y = to.y, .onComplete = arrive});
}

Ref<SettingsPanel> discPanel(App& app) {
    auto panel = app.display.newGroup<SettingsPanel>();
    const auto disc = panel->insert(app.display.newCircle(0, 0, discRadius, cl_dark_green.times(0.35)));
    disc->setStroke(3, cl_dark_green);
    disc->swallowInput();
    double degrees = 13.5; // from straight up, towards the left
    for (const auto& button :
         {saga::soundSwitch(app, "images/icons/sound_icon"),
          saga::musicSwitch(app, "images/icons/music_icon"),
          saga::cornerButton(app, "images/icons/info_icon"),
          saga::cornerButton(app, "images/icons/login_icon", [&app] { leaveLevel(app); })}) {
        // The four buttons sit on an arc 160 from the centre, at 13.5, 34.5, 55.5 and 76.5
        // degrees, which leaves the same 13.5 degrees to either screen edge.
        const double angle = degrees * std::numbers::pi / 180, reach = discRadius - 40;
        panel->insert(button)->place(-reach * std::sin(angle), -reach * std::cos(angle));
        degrees += 21;
    }
    const Point closed = placeOf(app, false);
    panel->place(closed.x, closed.y);
    return panel;
}

} // namespace

Ref<Group> settingsCorner(App& app, const Ref<PageGroup>& screen) {
    auto corner = app.display.newGroup();
    const auto panel = corner->insert(discPanel(app));
    const auto toggle = saga::pictureButton(app, "images/buttons/play", [&app, panel] { slide(app, panel); });
    // Centred on the very corner, where a quarter of it shows: as large as a fingertip.
    panel->toggle_button = corner->insert(scaleWidthTo(toggle, 2 * toggleQuarter));
    toggle->place(gameWidth(app), gameHeight(app));
    screen->attached<ScreenCorner>().settings_panel = panel;
    return corner;
}

} // namespace glyph::wheel
