/*
 * Builds the modals around a wheel level: the confirmation before or after play, the scenario's
 * information and the exit question. showLevelConfirm opens a frame, fills it with the quit note
 * or with the stars and high score, adds the buttons and activates it last. Without lives, stars
 * and buttons start transparent and a countdown box stands in their place until a life returns and
 * offerControls reveals them. The building steps ask hasNoLives anew, so outdated lives are
 * refreshed before the first of them.
 */
#include "dormant/wheel/modals.hpp"

#include "account/lives.hpp"
#include "dormant/wheel/levels.hpp"
#include "frame/device.hpp"
#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "game/level_dialogs.hpp"
#include "saga/level_modal.hpp"
#include "saga/picture_button.hpp"
#include "saga/screen_tasks.hpp"
#include "saga/settings_corner.hpp"

namespace glyph::wheel {
namespace {

using saga::boldText;

constexpr double buttonRow = 335;

// False without player info, so code behind a true answer may dereference app.user.info.
bool hasNoLives(const App& app) {
    return app.user.info && app.user.info->lives <= 0;
}

std::string titleFor(int level, const LevelConfirmOptions& options) {
    if (options.quit) return "You pressed the quit button";
    return (options.post_play ? "" : "Play ") + ("Level " + std::to_string(level));
}

void offerControls(App& app, const Ref<ModalFrame>& frame, const std::string& title) {
    // Replaces the "No lives :(" title with the one the modal would have had.
    changeText(app, frame->title, title, {.maxWidth = 180});
    if (frame == app.globalRegistry.modal) GameUtils::ModalControlsReveal(app);
    // The kit reveals only the topmost modal's controls, and another may cover this one.
    for (const Ref<Object>& control : frame->to_reveal) control->alpha = 1;
}

void countDownToLife(App& app, const Ref<Group>& box, Task onLifeBack) {
    const PlayerInfo& info = *app.user.info;
    const std::int64_t untilFull = info.recharge_ts.value_or(0) - os_time(app);
    if (info.lives >= info.max_lives || untilFull <= 0) return;
    // Kept at 1 or more because it divides below.
    const int period = std::max(info.recharge_time, 1);
    const int ticks = static_cast<int>(std::min<std::int64_t>(untilFull, std::numeric_limits<int>::max()));
    const auto clock = box->insert(rightText(app, "", 76, 0, 15, boldText(app, cl_brown)));
    const auto showTime = [clock, period](int left) {
        // The time left to full lives is shown as the time to the next life: with a period of 600,
        // 1500 seconds left show as 300, and 1200 as 600, not 0.
        clock->text = left > 0 ? prettyTime((left - 1) % period + 1, TimeFormat::stopwatch) : "";
    };
    showTime(ticks);

    // One entry serves the whole page, so a countdown left by an earlier modal is cancelled before
    // this one takes its place.
    Timer& timer = app.globalRegistry.page_timers["livesCountdown"];
    timer.cancel();
    timer = app.timers.repeat(1s, ticks, [&app, onLifeBack, box, showTime, ticks, period](int elapsed) {
        const Timer self = app.globalRegistry.page_timers["livesCountdown"];
        // The box may have gone with its modal; the timer then ends itself.
        if (!box) return self.cancel();
        showTime(ticks - elapsed);
        user::updateLifeInfo(app);
        // A life is due only when a whole period has run out, and if the update still shows none,
        // the count goes on to the next.
        if ((ticks - elapsed) % period != 0 || hasNoLives(app)) return;
        self.cancel();
        // The box goes first, because the controls appear where it stood.
        killGroup(box);
        onLifeBack();
    });
}

/// It stands where the buttons will be, and gives way to them when a life is back.
void addLivesBox(App& app, const Ref<ModalFrame>& frame, Task onLifeBack) {
    const auto box = frame->insert(app.display.newGroup());
    box->place(centerX(app), frame->panelBounds().center().y);
    box->insert(app.display.newRoundedRect(0, 0, 180, 44, 8, cl_lightgoodthings))
        ->setStroke(2, cl_dark_green);
    box->insert(leftText(app, "Lives:", -76, 0, 15, boldText(app, cl_black)));
    // Fixed text, since the box is shown only without lives and goes when one is back.
    box->insert(leftText(app, "0", -24, 0, 15, boldText(app, cl_black)));
    countDownToLife(app, box, std::move(onLifeBack));
}

/// In front of the panel, which reaches the bottom of the screen and would hide it.
void addHighScoreBar(App& app, const Ref<ModalFrame>& frame, std::optional<double> score) {
    const auto bar = frame->insert(app.display.newGroup());
    bar->insert(app.display.newRect(0, 32, gameWidth(app), 64, cl_matchframe_bottom));
    bar->insert(app.display.newRect(0, 1.5, gameWidth(app), 3, cl_modalbga));
    bar->insert(centerText(app, "High Score", 0, 22, 15, boldText(app, cl_white)));
    bar->insert(centerText(app, score ? numberText(*score) : "", 0, 43, 12, boldText(app, cl_white)));
    // Its top lies on the lower screen edge, so the bar starts out of view.
    bar->place(Anchor::TopCenter, centerX(app), gameHeight(app));
    frame->bottom_item = bar;
    frame->tint = frame->overlay;
}

void addStars(App& app, const Ref<ModalFrame>& frame, int stars) {
    const Color tints[] = {cl_red, Color::from255(255, 214, 0), cl_green};
    for (int i = 0; i < 3; ++i) {
        const auto star = frame->insert(app.display.newImage("images/icons/star_light.png"));
        star->place(centerX(app) + 72 * (i - 1), i == 1 ? 190 : 208);
        if (i < stars) star->fill = tints[i];
        if (!hasNoLives(app)) continue;
        star->alpha = 0;
        // offerControls makes the listed stars visible when a life returns.
        frame->to_reveal.push_back(star);
    }
}

void addBox(App& app, const Ref<ModalFrame>& frame, const std::string& text, double y) {
    const auto box = saga::textBox(app, text, 30);
    box->place(centerX(app), y);
    saga::addBouncingBox(frame, box);
}

void addButton(App& app, const Ref<ModalFrame>& frame, const std::string& picture, double dx, Task action,
               const std::string& caption = {}) {
    const auto button = saga::pictureButton(
        app, picture, saga::closeThen(app, frame, saga::afterSlideOut, std::move(action)));
    if (!caption.empty()) button->insert(centerText(app, caption, 0, 42, 14, boldText(app, cl_white)));
    button->anchorChildren = false;
    button->place(centerX(app) + dx, buttonRow);
    if (hasNoLives(app)) button->alpha = 0;
    saga::addPoppingControl(frame, button);
}

void addButtons(App& app, const Ref<ModalFrame>& frame, int level, const LevelConfirmOptions& options) {
    const auto play = [&app](int which) { return saga::goTo(app, "playlevel", {.level = which}); };
    if (!options.post_play) return addButton(app, frame, "images/buttons/play", 0, play(level));
    // After a quit, rematch leads to the ordinary modal for the level, not straight into play.
    if (options.quit)
        return addButton(app, frame, "images/buttons/rematch", 0,
                         [&app, level] { GameUtils::ShowLevelConfirmModal(app, level); });
    addButton(app, frame, "images/buttons/rematch", -60, play(level));
    addButton(app, frame, "images/buttons/chat", 60, play(level + 1), "Next");
}

} // namespace

// An empty recharge_ts compares as less than any time, so it counts as past and brings an update
// too.
void showLevelConfirm(App& app, int level, const LevelConfirmOptions& options) {
    // No countdown would bring back lives whose time is past.
    if (hasNoLives(app) && app.user.info->recharge_ts <= os_time(app)) user::updateLifeInfo(app);
    const LevelRecord record = levelRecord(app, level);
    const std::string title = titleFor(level, options);
    // Closing the modal after play leads to the main page, while before play it gets no such task.
    const Task backToMainPage = [&app] {
        app.timers.after(saga::afterSlideOut, saga::goTo(app, "mainpage"));
    };
    const auto frame = saga::openLevelModal(app, hasNoLives(app) ? "No lives :(" : title,
                                            options.post_play ? backToMainPage : Task(), 460);

    if (hasNoLives(app)) addLivesBox(app, frame, [&app, frame, title] { offerControls(app, frame, title); });
    if (options.quit) {
        addBox(app, frame, "You pushed the quit button", 220);
    } else {
        addHighScoreBar(app, frame, record.score);
        addStars(app, frame, record.stars);
    }
    addButtons(app, frame, level, options);
    // endLevel leaves the score empty on a quit, so the box comes only with a played result.
    if (options.post_play && options.score)
        addBox(app, frame, "Score: " + number_format(*options.score), 270);
    GameUtils::ModalActivate(app);
}

void showScenarioInfo(App& app, const ExitConfirmOptions& options) {
    ExitConfirmOptions closing = options;
    // The caller's own onClose wins; without one, closing the dialog closes the corner.
    if (!closing.onClose) closing.onClose = [&app] { saga::closeCorner(app); };
    game::showScenarioInfo(app, closing, "images/buttons/rematch");
}

void showExitConfirm(App& app, const ExitConfirmOptions& options) {
    game::showExitConfirm(app, options, "images/icons/login_icon", "images/buttons/rematch");
}

} // namespace glyph::wheel
