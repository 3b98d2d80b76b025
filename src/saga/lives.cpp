/*
 * Works out how many lives the player has and how long until the next one, and keeps two texts
 * showing both. The numbers are derived from the game state and the clock at each call, so the
 * box, the timer and the overdue check agree without sharing a stored countdown. livesBox brings
 * overdue lives up to date first, then builds its texts and hands them to showLives.
 */
#include "saga/lives.hpp"

#include "account/lives.hpp"
#include "frame/device.hpp"
#include "frame/format.hpp"
#include "saga/level_modal.hpp"

namespace glyph::saga {
namespace {

int maxLives(const App& app) {
    return app.user.info ? app.user.info->max_lives : PlayerInfo().max_lives;
}

void writeLives(const App& app, const LivesDisplay& display) {
    const auto seconds = secondsToNextLife(app);
    display.count->text = number_format(livesLeft(app));
    display.countdown->text = seconds ? prettyTime(static_cast<double>(*seconds), TimeFormat::stopwatch) : "";
}

} // namespace

int livesLeft(const App& app) {
    return std::max(app.appstate.game_state.lives.value_or(maxLives(app)), 0);
}

// `recharge_ts` is the moment when the lives are full, so the wait for one life is what remains of
// the current period. With a period of 600 and 1250 seconds left, 1249 % 600 + 1 gives 50. The
// shift by one makes 1200 seconds left read 600 rather than 0.
std::optional<std::int64_t> secondsToNextLife(const App& app) {
    const auto& fullAt = app.appstate.game_state.recharge_ts;
    if (livesLeft(app) >= maxLives(app) || !fullAt || *fullAt <= os_time(app)) return std::nullopt;
    const std::int64_t left = *fullAt - os_time(app);
    const int period = app.user.info ? app.user.info->recharge_time : 0;
    return period > 0 ? (left - 1) % period + 1 : left;
}

void collectOverdueLives(App& app) {
    if (livesLeft(app) < maxLives(app) && !secondsToNextLife(app)) user::updateLifeInfo(app);
}

void showLives(App& app, const LivesDisplay& display) {
    writeLives(app, display);
    const auto first = secondsToNextLife(app);
    if (!first) return;

    // It reads the clock at every tick, since the lives also come back while game time stands still. It
    // stops itself, since a second display takes its place among the page timers.
    const auto timer = std::make_shared<Timer>();
    *timer = app.timers.every(1s, [&app, display, timer, due = os_time(app) + *first]() mutable {
        if (!display.count || !display.countdown) return timer->cancel();
        if (display.updateEverySecond || os_time(app) >= due) user::updateLifeInfo(app);
        writeLives(app, display);
        if (const auto next = secondsToNextLife(app))
            due = os_time(app) + *next;
        else
            timer->cancel();
        // It also runs on the tick that cancels the timer, but not once a text is gone.
        if (display.onTick) display.onTick();
    });
    app.globalRegistry.page_timers["livesCountdown"] = *timer;
}

Ref<Group> livesBox(App& app, const Ref<PageGroup>& screen) {
    collectOverdueLives(app);
    // The height is chosen once, while building: 60 leaves room for the countdown at y 43.
    const double height = secondsToNextLife(app) ? 60 : 30;
    auto box = app.display.newGroup();
    box->insert(app.display.newRoundedRect(50, height / 2, 100, height, 5, cl_light_grey));
    box->insert(leftText(app, "Lives:", 12, 15, 15, boldText(app, cl_black)));
    const auto count = box->insert(rightText(app, "", 88, 15, 15, boldText(app, cl_black)));
    const auto countdown = box->insert(centerText(app, "", 50, height - 17, 15, boldText(app, cl_brown)));
    screen->attached<ScreenLives>().lives_countdown = countdown;
    showLives(app, {.count = count, .countdown = countdown});
    return box;
}

} // namespace glyph::saga
