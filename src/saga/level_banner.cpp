/*
 * Ends a level: settles the records, then shows the result and leads on to the level modal.
 * endLevel saves the outcome before any animation starts, and dropLevelBanner hands the dim layer
 * and the band to its callback, which has to clear them away. playInTurn chains the band's moves
 * through completion handlers.
 */
#include "saga/level_banner.hpp"

#include "account/lives.hpp"
#include "account/sync.hpp"
#include "account/turn.hpp"
#include "frame/display_utils.hpp"
#include "saga/level_modal.hpp"
#include "saga/screen_tasks.hpp"

namespace glyph::saga {
namespace {

Ref<Group> resultBand(App& app, bool won) {
    auto band = app.display.newGroup();
    band->insert(app.display.newRect(0, 30, gameWidth(app), 60, won ? cl_goodthings : cl_badthings));
    band->insert(
        centerText(app, won ? "Level Completed" : "Level Failed", 0, 20, 15, boldText(app, cl_black)));
    band->insert(centerText(app, won ? "Good job!" : "Try again!", 0, 40, 12, boldText(app, cl_white)));
    // Anchored by its bottom edge at 0, the band starts just above the screen; a later move to y 0
    // takes it out again.
    band->place(Anchor::BottomCenter, centerX(app), 0);
    return band;
}

/// Plays the tweens one after another.
void playInTurn(App& app, const Ref<Object>& object, std::vector<Tween> steps, Task done) {
    // A null object ends the chain without running done; an empty list runs it at once.
    if (!object) return;
    if (steps.empty()) return done();
    Tween step = steps.front();
    steps.erase(steps.begin());
    step.onComplete = [&app, object, steps, done] { playInTurn(app, object, steps, done); };
    app.animations.to(object, std::move(step));
}

} // namespace

void dropLevelBanner(App& app, const Ref<PageGroup>& screen, bool won,
                     std::function<void(const LevelBanner&)> onGone) {
    const LevelBanner banner{screen->insert(app.display.newScreenRect(Color::from255(0, 0, 0, 120))),
                             screen->insert(resultBand(app, won))};
    banner.dim->alpha = 0;
    app.animations.to(banner.dim, {.time = 300ms, .delay = 500ms, .alpha = 1});

    const double middle = centerY(app);
    // Drop, settle, hold and dip, leave: 1000 + 50 + 1050 + 200 ms, so onGone comes about 2300 ms
    // after the start.
    playInTurn(app, banner.band,
               {{.time = 200ms, .delay = 800ms, .y = middle + 20},
                {.time = 50ms, .y = middle},
                {.time = 50ms, .delay = 1000ms, .y = middle + 20},
                {.time = 200ms, .y = 0}},
               whileOn(app, screen, [banner, onGone = std::move(onGone)] { onGone(banner); }));
}

void endLevel(App& app, const OutcomeOptions& outcome) {
    auto& records = app.appstate.game_state.level_data;
    // A level without a record is left alone, because goOnFrom takes a missing record to mean not
    // yet reached.
    if (records.contains(outcome.level)) records[outcome.level].current_game = {};
    if (!outcome.won) user::dockLife(app);
    appstate::Save(app);
    user::clearCurrentGame(app);

    // After a quit the score is left out and complete keeps its default of true, so readers must
    // test quit first.
    LevelConfirmOptions next{.post_play = true, .quit = true};
    if (!outcome.quit) next = {.post_play = true, .complete = outcome.won, .score = outcome.score};
    // Without a current page there is no banner and no modal, but the sync below still runs.
    if (const Ref<PageGroup> screen = app.globalRegistry.current_page) {
        killGroup(screen->play_group);
        dropLevelBanner(app, screen, outcome.won,
                        [&app, level = outcome.level, next](const LevelBanner& banner) {
                            killGroup(banner.band);
                            app.animations.to(banner.dim, {.time = 300ms, .alpha = 0});
                            GameUtils::ShowLevelConfirmModal(app, level, next);
                        });
    }
    user::silentSync(app);
}

} // namespace glyph::saga
