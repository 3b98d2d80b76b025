/*
 * Builds the wheel's panel, slides it in and out, and looks up the one on show. GetWheel assembles
 * the layers and calls ChangeWheel midway, which in turn calls GetSpinWheel for the first strip
 * and its fan. The ground, the shell and the fan's group must therefore exist before that call.
 * openWheel then records the finished panel in the current turn and animates it into view.
 */
#include "dormant/wheel/wheel_panel.hpp"

#include "dormant/wheel/action_panel.hpp"
#include "dormant/wheel/physics.hpp"
#include "dormant/wheel/style.hpp"
#include "frame/display_utils.hpp"
#include "game/wheel_rules.hpp"
#include "saga/picture_button.hpp"
#include "saga/progress.hpp"

namespace glyph {
namespace wheel {
namespace {

/// Where the panel is out of sight.
double offScreen(const App& app) {
    // At least 500 units down: a game height of 480 gives 500, one of 568 gives 568.
    return std::max(500.0, gameHeight(app));
}

void slideOut(App& app, const Ref<SpinPanel>& panel, Millis time) {
    // A wheel on its way out must not be spun.
    panel->wheel_shell->wheel->active = true;
    // An opening slide still under way would write the same y; cancelling it also keeps its
    // settling step from starting.
    app.animations.cancel(panel);
    app.animations.to(panel,
                      {.time = time, .y = offScreen(app), .onComplete = [panel] { killGroup(panel); }});
}

void addPowerups(App& app, const Ref<SpinPanel>& panel, bool immortal) {
    struct Powerup {
        WheelMode mode;
        PowerupKind kind;
        Anchor corner;
    };
    panel->powerups = panel->insert(app.display.newGroup());
    for (const Powerup powerup : {Powerup{WheelMode::yolo, PowerupKind::yolo, Anchor::TopLeft},
                                  Powerup{WheelMode::safe, PowerupKind::safe, Anchor::TopCenter},
                                  Powerup{WheelMode::gamble, PowerupKind::gamble, Anchor::TopRight}}) {
        const Task choose = game::duringLevel(app, [&app, panel, powerup] {
            // The mode changes only if DoPowerup accepts the tap. Since ChangeWheel can refuse or
            // turn the mode off, the pressed look below follows the panel's mode and not the tap.
            if (GameUtils::DoPowerup(app, powerup.kind)) GameUtils::ChangeWheel(app, powerup.mode, panel);
            // A refused tap has taken the pressed look off the mode that is on.
            if (panel->wheel_mode == powerup.mode) panel->powerupButtons[powerup.mode]->showPressed(true);
        });
        const auto button = saga::pictureButton(app, "images/buttons/" + nameOf(powerup.mode), choose, "_up");
        button->setScale(0.5);
        // The anchor's x doubles as the share of the game's width at which the button stands.
        button->place(powerup.corner, powerup.corner.x * gameWidth(app), 0);
        panel->powerupButtons[powerup.mode] = panel->powerups->insert(button);
    }
    // Safe is the default mode with this freebie, so there is nothing to switch on.
    if (immortal) panel->powerupButtons[WheelMode::safe]->disable();
}

void addGround(App& app, const Ref<SpinPanel>& panel) {
    // This rectangle is the kinematic body that GetSpinWheel registers with the physics world.
    panel->board_bg =
        panel->insert(app.display.newRect(0, 0, gameWidth(app) - 20, centerY(app) - 20, cl_grey));
    panel->board_bg->place(Anchor::TopCenter, centerX(app), 110);
    // The surface hides it whole, so it need not be drawn.
    panel->board_bg->isVisible = false;
    addAcross(app, panel, "images/wheel_surface.png", 0);
}

void addShell(App& app, const Ref<SpinPanel>& panel) {
    panel->wheel_shell = panel->insert(app.display.newGroup<WheelShell>());
    panel->wheel_shell->y = 121;
    panel->wheel_shell->insert(
        app.display.newRect(centerX(app), 0, gameWidth(app), 1, Color::from255(0, 0, 0, 100)));
}

/// Nothing changes these, and the cabinet stands in front of them.
void addReadouts(App& app, const Ref<SpinPanel>& panel) {
    double y = 320;
    for (const auto& [label, value] : {std::pair{"Current Rotation", "0"}, {"Current Item", "100,000"}}) {
        panel->insert(leftText(app, label, 20, y, 14, bold(cl_infotextdark)));
        panel->insert(leftText(app, value, 170, y, 14, bold(cl_infotextdark)));
        y += 20;
    }
}

void addCloseControl(App& app, const Ref<SpinPanel>& panel) {
    const bool shortScreen = gameHeight(app) < 500;
    const auto ex = panel->ex = panel->insert(app.display.newGroup());
    // The height of the power-up buttons enters here, so addPowerups must have run before.
    ex->place(gameWidth(app) - (shortScreen ? 10 : 15),
              panel->powerups->height() / 2 + (shortScreen ? 105 : 140));
    ex->insert(scaleWidthTo(app.display.newImage("images/ex.png"), 15))->setAnchor(Anchor::TopRight);
    // A transparent square of 30 units enlarges the tap area around the 15 unit cross, reaching 5
    // units beyond its top and right edges.
    ex->insert(app.display.newRect(0, 0, 30, 30, cl_black.withAlpha(0)))->place(Anchor::TopRight, 5, -5);
    // The strip lies behind it.
    ex->swallowTouches();
    makeTapable(ex, game::duringLevel(app, [&app, panel] {
                    // The control goes first, so a second tap cannot close the panel again while
                    // it slides out.
                    killGroup(panel->ex);
                    slideOut(app, panel, 200ms);
                    GameUtils::addActionPanel(app, 200ms, 100ms);
                }));
}

} // namespace

Ref<SpinPanel> currentPanel(const App& app) {
    // The turn is asked for only while there is a current game.
    return app.globalRegistry.current_game ? game::wheelTurn(app).wheel_group.as<SpinPanel>()
                                           : Ref<SpinPanel>();
}

Ref<WheelStrip> currentStrip(const App& app) {
    return currentPanel(app) ? game::wheelTurn(app).wheel().as<WheelStrip>() : Ref<WheelStrip>();
}

void startPhysics(App& app) {
    physics(app).start(true);
    physics(app).setGravity({0, 0});
}

void openWheel(App& app) {
    const auto panel = GameUtils::GetWheel(app, GameUtils::HasFreebie(app, "immortal"));
    // The panel must be recorded before the next line, because currentStrip finds the strip
    // through the turn. The panel it replaces is destroyed here.
    killGroup(std::exchange(game::wheelTurn(app).wheel_group, panel));
    // A random shift of 20 to 100 units to the left varies where the wheel starts.
    currentStrip(app)->moveTo(-app.random.between(20, 100));
    panel->y = offScreen(app);
    game::addToPlayGroup(app, panel);
    const double rest = game::statusBottom(app);
    // The panel first rises 10 units past its resting place, then drops back onto it in 40 ms.
    const auto settle = [&app, panel, rest] { app.animations.to(panel, {.time = 40ms, .y = rest}); };
    app.animations.to(panel, {.time = 200ms, .y = rest - 10, .onComplete = settle});
}

} // namespace wheel

Ref<wheel::SpinPanel> GameUtils::GetWheel(App& app, bool immortal) {
    using namespace wheel;
    startPhysics(app);
    auto panel = app.display.newGroup<SpinPanel>();
    addPowerups(app, panel, immortal);
    addGround(app, panel);
    addShell(app, panel);
    panel->tab_sprite_shell = panel->insert(app.display.newGroup());
    ChangeWheel(app, WheelMode::standard, panel);
    addReadouts(app, panel);
    addAcross(app, panel, "images/spinner/spinner_window.png", 45);
    addCloseControl(app, panel);
    // The buttons were inserted first, so they are brought in front of the pictures added since.
    panel->powerups->toFront();
    return panel;
}

Ref<wheel::WheelStrip> GameUtils::GetSpinWheel(App& app, WheelMode mode, const Ref<wheel::SpinPanel>& panel) {
    using namespace wheel;
    auto strip = app.display.make<WheelStrip>(app, mode);
    strip->add_bar(true);
    // The new fan is made and inserted before the old one is destroyed; for the first strip there
    // is no old one.
    killGroup(std::exchange(panel->tab_sprites, panel->tab_sprite_shell->insert(strip->makeFan())));
    panel->tab_sprites->place(centerX(app), 90);

    startPhysics(app);
    // A swap has taken the ground out of the world, so it is added anew with each strip.
    physics(app).addBody(panel->board_bg,
                         {.type = BodyType::kinematic, .density = 10, .friction = 0, .bounce = 0});
    physics(app).addBody(strip, {.density = 10, .bounce = 0.1});
    strip->attached<InputMarks>()._is_touchable = true;
    const auto drag = [strip](const TouchEvent& event) { return strip->drag(event); };
    strip->onTouch(drag);
    // To the player the fan is the wheel, and it is twice as high as the strip behind it.
    panel->tab_sprites->onTouch(drag);
    return strip;
}

bool GameUtils::killWheel(App& app) {
    const auto panel = wheel::currentPanel(app);
    // The slide only starts here: the panel is destroyed when its 300 ms are over, and until then
    // the turn still refers to it.
    if (panel) wheel::slideOut(app, panel, 300ms);
    return bool(panel);
}

} // namespace glyph
