/*
 * Installs the wheel game in a running app: install replaces the content table with effect sprites
 * and points the app's operations at this game's functions. Callers then reach the level rules,
 * dialogs and settings corner through app.ops, and the panel and keyboard functions through the
 * attached WheelOperations. Some of the lambdas only fit signatures together, dropping an argument
 * that the wheel game's function does not take.
 */
#include "dormant/wheel/module.hpp"

#include "dormant/wheel/action_panel.hpp"
#include "dormant/wheel/keyboard.hpp"
#include "dormant/wheel/levels.hpp"
#include "dormant/wheel/modals.hpp"
#include "dormant/wheel/wheel_panel.hpp"
#include "menus/list_row.hpp"
#include "saga/progress.hpp"
#include "saga/shrink_items.hpp"
#include "saga/wide_spinner.hpp"

namespace glyph::wheel {
namespace {

ContentTable effectSprites() {
    struct Sheet {
        std::string name;
        double side;
        int frameCount, loopParam;
    };
    const Sheet sheets[] = {
        {"firework_great", 256, 32, 1},    {"firework_nice", 256, 32, 1}, {"starburst_wow", 256, 32, 1},
        {"starburst", 256, 32, 1},         {"confetti", 320, 30, 0},      {"wheel_lights_red", 112, 20, 0},
        {"wheel_lights_blue", 112, 20, 0}, {"wheel_flame", 128, 32, 1},
    };
    ContentTable content;
    // The name is the table key and, with .png added, the file; landOn and payForPowerup ask for
    // their effects by these names.
    for (const auto& [name, side, frameCount, loopParam] : sheets)
        content.info.sprite_info[name] = {name + ".png", side, side, frameCount, 1s, loopParam, name};
    return content;
}

// Plays a whole touch through WheelStrip::drag, because the strip takes the focus on began and
// ignores the later phases without it. The touch ends 10 to the right of its start (60 - 50), so
// spin receives 10. Nothing happens without a strip or while it is active.
void autoSpin(App& app) {
    const Ref<WheelStrip> strip = currentStrip(app);
    if (!strip || strip->active) return;
    for (const Phase phase : {Phase::began, Phase::moved, Phase::ended})
        strip->drag({.phase = phase, .x = 60, .y = 100, .xStart = 50, .yStart = 120, .target = strip});
}

} // namespace

void install(App& app) {
    app.GameContent = effectSprites();

    Operations& ops = *app.ops;
    ops.ShrinkItems = saga::shrinkItems;
    ops.ToggleActivityIndicator = saga::toggleWideSpinner;
    ops.GetActionItem = [](App& running, const std::string& label, const ActionItemOptions& options) {
        return buildListRow(running, label, options);
    };
    ops.GetStars = saga::starsFor;
    ops.GetLevelScenario = [](App&, int level) { return levelScenario(level); };
    ops.GetGameTarget = drawTarget;
    ops.GameOutcome = endLevel;
    ops.ShowLevelConfirmModal = showLevelConfirm;
    ops.ShowScenarioInfoModal = showScenarioInfo;
    ops.ShowExitConfirmModal = showExitConfirm;
    ops.GetSettingsCorner = [](App& running, const Ref<PageGroup>& screen, bool) {
        return settingsCorner(running, screen);
    };
    ops.autoSpin = autoSpin;

    WheelOperations& wheelOps = app.attached<WheelOperations>();
    wheelOps.GetActionPanel = GameUtils::GetActionPanel;
    wheelOps.addActionPanel = [](App& running) { GameUtils::addActionPanel(running); };
    wheelOps.killKeyboard = GameUtils::killKeyboard;
    wheelOps.killWheel = GameUtils::killWheel;
}

} // namespace glyph::wheel
