/*
 * Opens the current level behind a screen cover that goes up first and takes the taps while a 100
 * ms timer runs.
 */
#include "game/level_entry.hpp"

#include "frame/pages.hpp"
#include "game/progression.hpp"
#include "kit/activity.hpp"

namespace glyph::game {

void blockScreen(App& app) {
    GameUtils::ToggleActivityIndicator(app, true, {.toPage = true, .nonGlobal = true, .nonTap = true});
}

void openCurrentLevel(App& app, Point circle) {
    GamePages::ChangePage(app, "play",
                          {.transition = Transition::circle,
                           .circle_x = circle.x,
                           .circle_y = circle.y,
                           .level = currentLevel(app)});
}

void startCurrentLevel(App& app, Point circle) {
    // The cover comes first, or a second tap in those 100 ms could start the level again.
    blockScreen(app);
    app.globalRegistry.page_timers["start_level"] =
        app.timers.after(100ms, [&app, circle] { openCurrentLevel(app, circle); });
}

} // namespace glyph::game
