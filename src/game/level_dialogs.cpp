/*
 * Builds the dialogs that interrupt a level: the limits notice, the exit question and the failure
 * notice. All three share one height. The two notices add their controls and score box to a saga
 * frame and call ModalActivate last. The limits notice also stops the level clock and starts it
 * again on closing, while the failure notice puts the settings corner away.
 */
#include "game/level_dialogs.hpp"

#include "frame/format.hpp"
#include "frame/tables.hpp"
#include "game/wheel_level.hpp"
#include "kit/buttons.hpp"
#include "saga/exit_confirm.hpp"
#include "saga/level_modal.hpp"
#include "saga/picture_button.hpp"
#include "saga/progress.hpp"
#include "saga/screen_tasks.hpp"
#include "saga/settings_corner.hpp"

namespace glyph {
namespace {

constexpr double dialogHeight = 460;

// A limit is told when the level has that setup and also a maximum. Time is tried first, so a
// level with both tells just its time; one with neither gets the general sentence.
std::string limitText(const App& app) {
    const auto limits = saga::currentScenario(app).phrase_constraints;
    if (GameUtils::HasGameSetup(app, "timer") && limits.time_max)
        return "You have " + prettyTime(*limits.time_max, TimeFormat::stopwatch) + " to complete this puzzle";
    if (GameUtils::HasGameSetup(app, "spins") && limits.spins_max)
        return "You have " + std::to_string(*limits.spins_max) + " spins to complete this puzzle";
    return "Spin and try to solve the puzzle";
}

} // namespace

void game::showScenarioInfo(App& app, const ExitConfirmOptions& options,
                            const std::optional<std::string>& buttonPicture) {
    levelClock(app).pause();
    // However the player closes it, the clock that it stopped goes on; the caller's own action comes
    // after, so that it may still stop the clock for good.
    const auto closing = [&app, onClose = options.onClose] {
        levelClock(app).resume();
        if (onClose) onClose();
    };
    // "standard" stands in when implode gives no value.
    const std::string setup = implode("", saga::currentScenario(app).game_setup).value_or("standard");
    const auto frame = saga::openLevelModal(app, "This is a " + setup + " level", closing, dialogHeight);
    const auto message =
        frame->insert(centerText(app, limitText(app), centerX(app), 180, 12, saga::boldText(app, cl_black)));
    message->boxWidth = 236;
    message->align = Align::center;

    // The plain button is 25 high and starts at 220. With a score box its top goes to 239 - 25 =
    // 214, so that it ends at 239, as a picture of another height would.
    const auto okay = buttonPicture
                          ? saga::pictureButton(app, *buttonPicture)
                          : GameUtils::GetButton(app, "Okay", 70, 25, {.color = ButtonColor::important});
    okay->tap = saga::closeThen(app, frame, std::nullopt, [&app] { levelClock(app).resume(); });
    // Above a score box it moves up as far as it must to stay clear of it.
    okay->place(Anchor::TopCenter, centerX(app), options.score ? 239 - okay->height() : 220);
    saga::addPoppingControl(frame, okay);
    saga::addScoreBox(app, frame, options.score);
    GameUtils::ModalActivate(app);
}

void game::showExitConfirm(App& app, const ExitConfirmOptions& options, const std::string& exitPicture,
                           const std::string& cancelPicture) {
    // A scenario without a level number counts as level 1.
    const LevelScenario scenario = saga::currentScenario(app);
    saga::showExitDialog(app, options,
                         {.height = dialogHeight,
                          .exit = {exitPicture, 0, 265},
                          .cancel = {cancelPicture, 0, 180},
                          .level = scenario.level.value_or(1)});
}

void GameUtils::ShowFailureModal(App& app, const FailureOptions& options) {
    // Every way out puts the settings corner away, and leaves a closed one closed.
    const Task putCornerAway = [&app] { saga::closeCorner(app); };
    // The reason changes just the title; the buttons and the score box stay the same.
    const auto frame = saga::openLevelModal(app, options.reason == "spins" ? "You are out of spins" : "",
                                            putCornerAway, dialogHeight);
    // The corner is put away at once, but the page change waits for afterSlideOut.
    saga::addDialogButton(app, frame, {"images/icons/login_icon", 60, 265}, [&app] {
        saga::closeCorner(app);
        app.timers.after(saga::afterSlideOut, saga::goTo(app, "mainpage"));
    });
    saga::addDialogButton(app, frame, {"images/buttons/rematch", -60, 265}, putCornerAway);
    saga::addScoreBox(app, frame, options.score);
    ModalActivate(app);
}

} // namespace glyph
