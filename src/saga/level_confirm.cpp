/*
 * Builds the modal shown before and after a level. showLevelConfirm opens the frame, adds either a
 * quit message or the stars and best time, then the buttons, and activates the modal last. Button
 * taps go through closeThen, so a page change waits until the modal has slid away. With no lives
 * left the buttons are added invisible, and the lives box shows them when its tick finds a life.
 */
#include "saga/level_confirm.hpp"

#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "frame/pages.hpp"
#include "kit/buttons.hpp"
#include "saga/level_modal.hpp"
#include "saga/lives.hpp"
#include "saga/picture_button.hpp"
#include "saga/progress.hpp"
#include "saga/screen_tasks.hpp"

namespace glyph::saga {
namespace {

// How a star looks and when it counts. earnedWith is the star count that tints it, burstsWith the
// count that adds the effect, and the two can differ.
struct StarLook {
    const char* picture;
    Point offset;
    Color tint;
    int earnedWith, burstsWith; // stars
    Millis burstDelay;
    double burstHeight;
};

// One star tints the left picture without a burst; two tint and burst left and centre; three add
// the right one. The growing delays set the bursts off from left to right.
constexpr StarLook starLooks[] = {
    {"images/star_left", {-76, 0}, cl_red, 1, 2, 500ms, 0.3},
    {"images/star_center", {0, -20}, Color::from255(255, 214, 0), 2, 2, 800ms, 0.4},
    {"images/star_right", {76, 0}, cl_green, 3, 3, 1000ms, 0.4},
};

double starRowY(const App& app) {
    return app.game_config.landscape_mode ? 140 : 220;
}

// The lives box uses the same row as the buttons: 258 in landscape, 338 in portrait.
double buttonRowY(const App& app) {
    return starRowY(app) + 118;
}

// A scenario's name wins over the number. Without one, level 7 is "Play Level 7" before the level
// and "Level 7" after it; a quit leaves the title empty.
std::string titleFor(App& app, int level, const LevelConfirmOptions& options) {
    if (options.quit) return "";
    const auto scenario = GameUtils::GetLevelScenario(app, level);
    if (scenario && !scenario->name.empty()) return scenario->name;
    return (options.post_play ? "" : "Play ") + ("Level " + std::to_string(level));
}

/// It stands where the buttons will be, and gives way to them when a life is back.
void addLivesBox(App& app, const Ref<ModalFrame>& frame, const std::string& laterTitle) {
    const auto box = frame->insert(app.display.newGroup());
    box->place(centerX(app), buttonRowY(app));
    box->insert(app.display.newRoundedRect(0, 0, 190, 40, 8, cl_dark_dark_grey));
    box->insert(app.display.newImageRect("images/heart.png", 26, 26))->x = -73;
    box->insert(leftText(app, "Lives:", -54, 0, 15, boldText(app, cl_white)));
    // Does nothing until a life is there. Then the box goes, and the title changes from the
    // no-lives notice to the one that showLevelConfirm worked out at the start.
    const auto onTick = [&app, frame, box, laterTitle] {
        if (livesLeft(app) == 0) return;
        killGroup(box);
        changeText(app, frame->title, laterTitle, {.maxWidth = 180});
        if (frame == app.globalRegistry.modal) GameUtils::ModalControlsReveal(app);
        // The kit reveals only the topmost modal's controls, and another may cover this one.
        for (const Ref<Object>& control : frame->to_reveal) control->alpha = 1;
    };
    showLives(app, {.count = box->insert(leftText(app, "", -2, 0, 15, boldText(app, cl_white))),
                    .countdown = box->insert(rightText(app, "", 83, 0, 15, boldText(app, cl_chrome))),
                    .onTick = onTick});
}

void addHighScoreBand(App& app, const Ref<ModalFrame>& frame, double score) {
    const double height = app.game_config.landscape_mode ? 35 : 100;
    const auto band = frame->insert(app.display.newGroup());
    band->insert(app.display.newRect(0, 0, gameWidth(app), height, cl_matchframe_bottom));
    // A stripe 3 high along the top edge: in a band 100 high its centre is at -48.5, so it covers
    // -50 to -47.
    band->insert(app.display.newRect(0, 1.5 - height / 2, gameWidth(app), 3, cl_modalbga));
    band->insert(app.display.newImageRect("images/icons/achievements_icon.png", 24, 24))->x = -62;
    band->insert(
        leftText(app, "High Score", -42, 0, 12, {.color = cl_white, .font = app.game_config.title_font}));
    band->insert(leftText(app, prettyTime(score, TimeFormat::stopwatch_tenths), 32, 0.5, 10,
                          {.color = cl_chrome, .font = app.game_config.text_font}));
    // Starts just below the screen's bottom edge, out of sight, and is handed to the frame as
    // bottom_item.
    band->place(Anchor::TopCenter, centerX(app), gameHeight(app));
    frame->bottom_item = band;
    frame->tint = frame->overlay;
}

Ref<Image> starBurst(App& app, const StarLook& look) {
    auto burst = app.display.newImage("images/effects/boom_stars.png");
    burst->setScale(0.01);
    // Runs when the growth ends: the burst spreads a little further, from 0.3 to 0.4 in width,
    // while it fades out.
    const auto fadeAway = [&app, burst, height = look.burstHeight + 0.1] {
        app.animations.to(
            burst, {.time = 500ms, .xScale = 0.4, .yScale = height, .alpha = 0, .easing = Easing::outQuad});
    };
    app.animations.to(burst, {.time = 600ms,
                              .delay = look.burstDelay,
                              .xScale = 0.3,
                              .yScale = look.burstHeight,
                              .easing = Easing::inQuad,
                              .onComplete = fadeAway});
    return burst;
}

void addStars(App& app, const Ref<ModalFrame>& frame, int stars) {
    for (const StarLook& look : starLooks) {
        const auto place = frame->insert(app.display.newGroup());
        place->place(centerX(app) + look.offset.x, starRowY(app) + look.offset.y);
        // Goes in before the star and its shadow, so that the burst lies behind them.
        if (stars >= look.burstsWith) place->insert(starBurst(app, look));
        const std::string picture = look.picture;
        const auto star = place->insert(scaleWidthTo(app.display.newImage(picture + ".png"), 120));
        place->insert(scaleWidthTo(app.display.newImage(picture + "_shadow.png"), 120));
        if (stars >= look.earnedWith)
            star->fill = look.tint;
        else
            place->alpha = 0.35; // or the plain white star would outshine the earned ones
    }
}

void addBox(App& app, const Ref<ModalFrame>& frame, const std::string& text, double y, double height) {
    const auto box = textBox(app, text, height);
    box->place(centerX(app), y);
    addBouncingBox(frame, box);
}

void addButton(App& app, const Ref<ModalFrame>& frame, const Ref<ButtonObject>& button, double dx,
               double scale, Task action) {
    // closeThen ignores a second tap and holds the action back for 350 ms, so that a page change
    // does not cut into the slide.
    button->tap = closeThen(app, frame, afterSlideOut, std::move(action));
    button->place(centerX(app) + dx, buttonRowY(app));
    // Hidden rather than left out: the button still joins to_reveal, from which addLivesBox shows
    // it later.
    if (livesLeft(app) == 0) button->alpha = 0;
    addPoppingControl(frame, button, scale);
}

/// A level that the player has not reached before is entered by way of the map.
void goOnFrom(App& app, int level) {
    const int next = level + 1;
    // After level 4, level 5 is played directly only if it has a record and is no wall; otherwise
    // the map opens with new_level set.
    if (isWall(app, next) || !app.appstate.game_state.level_data.contains(next))
        GamePages::ChangePage(app, "mainpage", {.new_level = true});
    else
        GamePages::ChangePage(app, "play", {.level = next});
}

// Quit is tested before complete, which may be true after a quit. A completed level needs a score
// here, and addPostPlayControls checks for one before it calls.
std::string resultText(const LevelConfirmOptions& options) {
    if (options.quit) return "Level quit";
    if (!options.complete) return "Level failed";
    return "Your time: " + prettyTime(*options.score, TimeFormat::stopwatch_tenths);
}

void addPostPlayControls(App& app, const Ref<ModalFrame>& frame, int level,
                         const LevelConfirmOptions& options) {
    const bool withNext = !options.quit && options.complete;
    // After a quit, retry opens this modal again in its form before play, not the level itself.
    const Task confirmAgain = [&app, level] { GameUtils::ShowLevelConfirmModal(app, level); };
    addButton(app, frame, pictureButton(app, "images/buttons/retry"), withNext ? -56 : 0, 0.75,
              options.quit ? confirmAgain : goTo(app, "play", {.level = level}));
    if (withNext)
        addButton(app, frame, pictureButton(app, "images/buttons/next"), 56, 0.75,
                  [&app, level] { goOnFrom(app, level); });
    if (options.score) addBox(app, frame, resultText(options), starRowY(app) + 64, 30);
}

} // namespace

void showLevelConfirm(App& app, int level, const LevelConfirmOptions& options) {
    // Has to run before livesLeft is read, here and in addButton, since it may change the count.
    collectOverdueLives(app);
    const LevelRecord record = recordOf(app, level);
    // Closing the modal after a level leads to the map; before a level the caller's own handler is
    // used.
    const Task backToMap = [&app] { app.timers.after(afterSlideOut, goTo(app, "mainpage")); };
    const std::string title = titleFor(app, level, options);
    const bool waiting = livesLeft(app) == 0;
    const auto frame =
        openLevelModal(app, waiting ? "No lives :(" : title, options.post_play ? backToMap : options.onclose);

    if (waiting) addLivesBox(app, frame, title);
    if (options.quit) {
        addBox(app, frame, "You pushed the quit button", starRowY(app) - 10, 50);
    } else {
        if (record.score) addHighScoreBand(app, frame, *record.score);
        addStars(app, frame, record.stars);
    }
    if (options.post_play)
        addPostPlayControls(app, frame, level, options);
    else
        addButton(app, frame, GameUtils::GetButton(app, "Play", 70, 25, {.color = ButtonColor::important}), 0,
                  1, goTo(app, "play", {.level = level}));
    GameUtils::ModalActivate(app);
}

} // namespace glyph::saga
