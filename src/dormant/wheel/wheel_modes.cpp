/*
 * Switches the wheel between its modes and hides the exchange of strips behind a cover that slides
 * up from below the screen. ChangeWheel settles the new mode first; the strip for it is built when
 * the cover has arrived, or at once if the panel has no strip yet. A strip whose `active` flag is
 * set refuses a change, and WheelCover sets that flag before the cover starts to move.
 */
#include "dormant/wheel/physics.hpp"
#include "dormant/wheel/wheel_panel.hpp"
#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "frame/sound.hpp"
#include "saga/progress.hpp"

namespace glyph {
namespace wheel {
namespace {

struct Announcement {
    WheelMode mode;
    const char* text;
    const char* sound;
};

constexpr Announcement announcements[] = {
    {WheelMode::yolo, "Yolo mode activated - ", "sounds/fx/Spindrel_YoloSpinSelect.wav"},
    {WheelMode::safe, "Safe mode activated - ", "sounds/fx/Spindrel_SafeSpinSelect.wav"},
    {WheelMode::gamble, "High-stakes mode activated - ", "sounds/fx/Spindrel_GambleSpinSelect.wav"},
};

WheelMode defaultMode(const App& app) {
    return GameUtils::HasFreebie(app, "immortal") ? WheelMode::safe : WheelMode::standard;
}

void announce(App& app, WheelMode mode) {
    for (const Announcement& announcement : announcements) {
        if (announcement.mode != mode) continue;
        const std::string price = std::to_string(app.game_config.powerup_price) + " coin";
        game::wheelTurn(app).current_message->change(announcement.text + price, cl_green);
        playSound(app, announcement.sound, 0.4);
    }
}

void switchMode(App& app, SpinPanel& panel, WheelMode requested) {
    // Standard has no button, so the lookup can give an empty reference.
    if (const auto& button = panel.powerupButtons[*panel.wheel_mode]) button->enable();
    // Asking for the mode that is on turns it off and falls back to the default, which is safe
    // itself while the "immortal" freebie is held.
    if (requested == panel.wheel_mode) {
        panel.wheel_mode = defaultMode(app);
        game::wheelTurn(app).current_message->change(capitalize(nameOf(*panel.wheel_mode)) + " mode",
                                                     cl_gold);
        return;
    }
    // It stays enabled, since a second tap turns the mode off.
    if (const auto& button = panel.powerupButtons[requested]) button->disable(true);
    panel.wheel_mode = requested;
    announce(app, requested);
}

void replaceStrip(App& app, const Ref<SpinPanel>& panel) {
    if (!panel) return;
    WheelShell& shell = *panel->wheel_shell;
    // The old strip goes first; GetSpinWheel then builds the new one and also exchanges the
    // panel's fan.
    killGroup(shell.wheel);
    shell.wheel = shell.insert(GameUtils::GetSpinWheel(app, *panel->wheel_mode, panel));
}

double coverRest(const App& app) {
    return gameHeight(app) + 100;
}

void liftCover(App& app, const Ref<WheelStrip>& strip, const Ref<Image>& cover) {
    const auto finish = [strip, cover] {
        killGroup(cover);
        // In a swap this is the old strip, which may have been destroyed while covered, hence the
        // test.
        if (strip) strip->active = false;
    };
    app.animations.to(cover,
                      {.time = 200ms, .y = coverRest(app), .easing = Easing::inExpo, .onComplete = finish});
}

} // namespace
} // namespace wheel

// The first call for a panel ignores `mode` and takes the default, since `wheel_mode` is still
// empty then.
bool GameUtils::ChangeWheel(App& app, WheelMode mode, const Ref<wheel::SpinPanel>& panel) {
    using namespace wheel;
    const Ref<SpinWheel> strip = panel->wheel_shell->wheel;
    if (strip && strip->active) return false;
    if (panel->wheel_mode)
        switchMode(app, *panel, mode);
    else
        panel->wheel_mode = defaultMode(app);
    if (panel->wheel_mode == WheelMode::standard) game::wheelTurn(app).doing_powerup = false;

    if (!strip) {
        replaceStrip(app, panel);
        return true;
    }
    // Both bodies leave the physics world here; GetSpinWheel adds the ground again along with the
    // new strip.
    physics(app).removeBody(strip);
    physics(app).removeBody(panel->board_bg);
    playSound(app, "sounds/fx/Spindrel_WheelSwap.wav", 0.3);
    WheelCover(app, CoverKind::both, [&app, panel] { replaceStrip(app, panel); });
    return true;
}

void GameUtils::WheelCover(App& app, wheel::CoverKind kind, Task whileCovered) {
    using namespace wheel;
    const Ref<WheelStrip> strip = currentStrip(app);
    if (!strip) return;
    if (kind == CoverKind::away) return liftCover(app, strip, strip->cover);

    const auto cover = scaleWidthTo(app.display.newImage("images/wheelcover.png"), gameWidth(app));
    cover->place(Anchor::TopLeft, 0, coverRest(app));
    cover->swallowInput();
    if (const auto& screen = app.globalRegistry.current_page) screen->insert(cover);
    // A strip keeps one cover, so an earlier one is destroyed as the new one is stored.
    killGroup(std::exchange(strip->cover, cover));
    // Set before the slide begins, so ChangeWheel refuses a second change while the cover is on
    // its way.
    strip->active = true;
    const auto arrive = [&app, strip, cover, kind, then = game::duringLevel(app, std::move(whileCovered))] {
        then();
        if (kind == CoverKind::both) liftCover(app, strip, cover);
    };
    app.animations.to(
        cover,
        {.time = 200ms, .y = game::statusBottom(app) + 35, .easing = Easing::outExpo, .onComplete = arrive});
}

} // namespace glyph
