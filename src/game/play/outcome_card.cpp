/*
 * Ends a level and shows the result as a card over the play screen. finishLevel closes the level,
 * judges it, stores the progress and only then fills a Card, which reveal turns into a panel with
 * two buttons. Won and lost cards differ only in their data and share all the drawing code. The
 * button actions are chosen when the card is built but run on a tap, when the stored level is
 * already up to date.
 */
#include "game/play/outcome_card.hpp"

#include "frame/fit_width.hpp"
#include "frame/format.hpp"
#include "frame/log.hpp"
#include "frame/pages.hpp"
#include "frame/requests.hpp"
#include "frame/sound.hpp"
#include "frame/text.hpp"
#include "game/level_entry.hpp"
#include "game/play/tracing.hpp"
#include "game/play/word_game.hpp"
#include "game/progression.hpp"
#include "game/promotion.hpp"
#include "kit/buttons.hpp"

namespace glyph::game {
namespace {

constexpr double side = 270;
constexpr double edge = side / 2;
constexpr double cornerWidth = 62;

struct CardButton {
    std::string label;
    ButtonColor color;
    Task onTap;
};

struct Card {
    Color fill, border;
    std::string title;
    CardButton main, corner;
    std::vector<std::pair<std::string, int>> rows;
};

CardButton shareButton(App& app, int found) {
    // The text is built now and copied into the task, which may run long after this call has
    // returned.
    const std::string message = "I scored " + number_format(found) + " on #" + app.gen_config.hashtag + "!!";
    return {"Share", ButtonColor::cool, [&app, message] { shareInvitation(app, message); }};
}

void adBreak(App& app) {
    const auto playOn = [&app] {
        blockScreen(app);
        openCurrentLevel(app);
    };
    // The level is not opened here; playOn goes to the interstitial page as its continue function.
    GamePages::ChangePage(app, "interstitial",
                          {.transition = Transition::circle, .continue_function = playOn});
}

// The choice is made when the card is built, not at the tap. With a fail_ad_percent of 30, draws
// up to 30 lead to the ad page, but only above level 3 and with a player record present; otherwise
// the level starts directly.
Task retryAction(App& app) {
    constexpr int levelsWithoutAds = 3;
    const int draw = app.random.between(1, 100);
    const bool withAd =
        app.user.info && draw <= app.user.info->fail_ad_percent && currentLevel(app) > levelsWithoutAds;
    logLine(app, withAd ? "int hit" : "int NO hit");
    if (withAd) return [&app] { adBreak(app); };
    return [&app] { startCurrentLevel(app); };
}

Card wonCard(App& app, int target, int found) {
    constexpr std::array titles{"Success", "Nice!", "Cleared", "Good Job!", "Well Done."};
    return {.fill = {0, 0.9, 0},
            .border = {0, 1, 0},
            .title = app.random.pick(titles),
            .main = {"Next Level", ButtonColor::cool, [&app] { startCurrentLevel(app); }},
            .corner = shareButton(app, found),
            .rows = {{"Target:", target}, {"Found:", found}}};
}

Card lostCard(App& app, int target, int found) {
    constexpr std::array titles{"Fail", "Failness", "Almost.", "Try again"};
    // Draws from 6 up offer sharing, lower ones the store page.
    const bool share = app.random.between(1, 10) > 5;
    return {.fill = {0.9, 0, 0},
            .border = {1, 0, 0},
            .title = app.random.pick(titles),
            .main = {"Try Again", ButtonColor::bad, retryAction(app)},
            .corner = share ? shareButton(app, found)
                            : CardButton{"Rate", ButtonColor::good, [&app] { openStorePage(app); }},
            .rows = {
                {"Target:", target}, {"Found:", found}, {"Best:", app.appstate.game_state.best.value_or(0)}}};
}

/// Its origin is its centre.
Ref<Group> panelOf(App& app, const Card& card) {
    // Coordinates run from the panel's centre, so -edge is its left or upper side; this is -113.
    constexpr double titleY = 22 - edge;
    auto panel = app.display.newGroup();
    panel->place(centerX(app), centerY(app));
    panel->insert(app.display.newRect(0, 0, side, side, card.fill))->setStroke(8, card.border);
    // The title's colour is close to the fill's, so it needs a darker ground.
    panel->insert(app.display.newRect(0, titleY + 6, side - 8, 48, card.fill.times(0.4)));
    const LabelStyle titleStyle{.color = card.border, .font = app.game_config.title_font};
    // Leaves 196 units for the title, so that a long one does not run under the corner button.
    fitWidth(*panel->insert(leftText(app, card.title, 2 - edge, titleY, 45, titleStyle)),
             side - cornerWidth - 12);

    const LabelStyle rowStyle{.color = cl_black, .font = app.game_config.text_font};
    // Rows stand at -43, 7 and 57. A fourth, at 107, would run into the main button, which begins
    // at 96.
    double y = titleY + 70;
    for (const auto& [label, words] : card.rows) {
        panel->insert(leftText(app, label, 20 - edge, y, 20, rowStyle));
        panel->insert(leftText(app, number_format(words) + " words", 140 - edge, y, 20, rowStyle));
        y += 50;
    }
    return panel;
}

/// A thin line until the panel is open; it then unfolds after `delay`.
Ref<ButtonObject> foldedButton(App& app, const CardButton& look, Bounds place, Millis delay) {
    auto button = GameUtils::GetButton(app, look.label, place.width(), place.height(),
                                       {.color = look.color, .onTap = look.onTap});
    button->place(place.center().x, place.center().y);
    button->yScale = 0.01;
    app.animations.to(button, {.time = 220ms, .delay = delay, .yScale = 1, .easing = Easing::outBounce});
    return button;
}

void reveal(App& app, const Card& card) {
    constexpr Millis opening = 1200ms;
    PageGroup& page = *app.globalRegistry.current_page;
    auto dim = page.insert(app.display.newScreenRect({0, 0, 0, 0.6}));
    dim->swallowInput();
    dim->alpha = 0;
    app.animations.to(dim, {.time = 300ms, .alpha = 1});

    auto panel = page.insert(panelOf(app, card));
    // Both buttons are children of the panel and so lie under its mask as well. The main one
    // unfolds when the mask has finished opening, the corner one 200 ms later.
    panel->insert(foldedButton(app, card.main, {4 - edge, edge - 39, edge - 4, edge - 4}, opening));
    panel->insert(foldedButton(app, card.corner, {edge - 5 - cornerWidth, 4 - edge, edge - 5, 44 - edge},
                               opening + 200ms));
    panel->setMask("images/core/masks/circle_mask.png").setScale(0.01);
    // Once the circle is wide open the mask is dropped, so nothing clips the panel afterwards.
    const auto unmask = [panel] {
        if (panel) panel->mask.reset();
    };
    app.animations.to(panel,
                      {.time = opening, .maskScale = 4, .easing = Easing::inQuad, .onComplete = unmask});
}

} // namespace

void finishLevel(App& app) {
    // Tested first because wordGame throws without a current game.
    if (!app.globalRegistry.current_game) return;
    const WordGame& game = wordGame(app);
    if (!isInPlay(app, game.board)) return;
    // From here on isInPlay is false for this board: a second call returns above, and the touch
    // layer passes no more touches to the swipe.
    app.globalRegistry.current_game->finished_level = true;
    abandonSwipe(*game.board);
    genlog(app, "game_outcome", std::to_string(game.score_display->score));

    // The target and the verdict must be taken before SyncLevel, which on a win replaces the
    // stored target with the next level's. Later, the card would show the wrong number and the
    // words found would be measured against the wrong level.
    const int target = app.appstate.game_state.current_target.value_or(GameUtils::GetTarget(app));
    // The words found decide the level; the points in score are only reported.
    const int found = game.score_display->val;
    const bool won = winsLevel(app, found);
    GameUtils::SyncLevel(app, found);
    playSound(app, won ? "sounds/win.mp3" : "sounds/lose.wav", 0.5);
    reveal(app, won ? wonCard(app, target, found) : lostCard(app, target, found));
}

} // namespace glyph::game
