#pragma once

#include "frame/app.hpp"

namespace glyph::saga {

/// Lives that were never set count as full.
int livesLeft(const App& app);
/// From 1 to `recharge_time`; absent when the lives are full or their refill time is unset or past.
std::optional<std::int64_t> secondsToNextLife(const App& app);
/// Updates lives that are short while no countdown would run: their refill time is past, or unset.
void collectOverdueLives(App& app);

struct LivesDisplay {
    Ref<Text> count;
    /// Empty text while no life is on its way.
    Ref<Text> countdown;
    /// Otherwise the lives are updated only when the countdown reaches 0.
    bool updateEverySecond = true;
    /// Runs after every tick.
    Task onTick;
};

/// Fills in both texts and keeps them current, as the page timer "livesCountdown", until the lives are
/// full or the texts are gone.
void showLives(App& app, const LivesDisplay& display);

/// Attached to a screen that shows the lives.
struct ScreenLives {
    Ref<Group> lives_value;
    Ref<Text> lives_countdown;
};

/// The saga layer's GetLivesGroup: a plain box, from its top-left corner.
Ref<Group> livesBox(App& app, const Ref<PageGroup>& screen);

} // namespace glyph::saga
