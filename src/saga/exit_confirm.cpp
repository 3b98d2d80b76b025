/*
 * Asks whether to give up a running level. showExitConfirm supplies the buttons and the clock
 * handling, and showExitDialog builds the modal from them; exit leads to GameOutcome as a quit,
 * while cancel returns to the level.
 */
#include "saga/exit_confirm.hpp"

#include "saga/progress.hpp"
#include "saga/screen_tasks.hpp"
#include "saga/settings_corner.hpp"

namespace glyph::saga {

void showExitDialog(App& app, const ExitConfirmOptions& options, const ExitDialog& dialog) {
    const Task putCornerAway = [&app] { closeCorner(app); };
    const auto frame = openLevelModal(app, "you pushed the exit button",
                                      options.onClose ? options.onClose : putCornerAway, dialog.height);
    // The handlers copy what they need from dialog, which may be a temporary that is gone before
    // the player taps.
    addDialogButton(app, frame, dialog.exit, [&app, onExit = dialog.onExit, level = dialog.level] {
        if (onExit) onExit();
        closeCorner(app);
        const auto giveUp = [&app, level] { GameUtils::GameOutcome(app, {.level = level, .quit = true}); };
        // The page is noted at the tap, and giveUp runs only if the player is still on it once the
        // modal has slid out.
        app.timers.after(afterSlideOut, whileOn(app, app.globalRegistry.current_page, giveUp));
    });
    addDialogButton(app, frame, dialog.cancel, [&app, onCancel = dialog.onCancel] {
        closeCorner(app);
        if (onCancel) onCancel();
    });
    addScoreBox(app, frame, options.score);
    GameUtils::ModalActivate(app);
}

void showExitConfirm(App& app, const ExitConfirmOptions& options) {
    const auto releaseClock = [&app] {
        const Registry& registry = app.globalRegistry;
        // current_game can be empty, and only a game on the play page is unfrozen.
        if (registry.current_game && registry.current_page_name == "play")
            registry.current_game->freeze_time = false;
    };
    showExitDialog(app, options,
                   {.exit = {"images/buttons/exit", 30, 165, Anchor::TopLeft},
                    .cancel = {"images/buttons/cancel", -30, 165, Anchor::TopRight},
                    .level = currentScenario(app).saga_order.value_or(1),
                    .onExit = [&app] { app.globalRegistry.game_clock.cancel(); },
                    .onCancel = releaseClock});
}

} // namespace glyph::saga
