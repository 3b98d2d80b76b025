/*
 * Darkens the screen, runs a half-transparent spinner across the game's width and swallows input
 * over the middle. clearForIndicator runs first both ways, so hiding consists of that call alone.
 */
#include "saga/wide_spinner.hpp"

#include "frame/display_utils.hpp"

namespace glyph::saga {

void toggleWideSpinner(App& app, bool show, const IndicatorOptions&) {
    constexpr double barHeight = 45;
    kit::clearForIndicator(app, show, {});
    if (!show) return;
    Registry& registry = app.globalRegistry;
    const auto indicator = app.display.newGroup();
    indicator->insert(app.display.newScreenRect(cl_black.withAlpha(0.55)));
    const auto spinner =
        indicator->insert(app.display.newSprite({"images/loading_spinner.png", 300, 142, 6, 400ms}));
    scaleWidthTo(spinner, gameWidth(app));
    spinner->place(centerX(app), centerY(app) + (registry.current_page_name == "splash" ? 90 : 0));
    spinner->alpha = 0.5;
    spinner->play();
    const auto blocker = indicator->insert(app.display.newScreenRect(cl_black.withAlpha(0)));
    // A strip of 45 at the top and at the bottom stays outside the blocker: a game height of 480
    // leaves 390 covered.
    blocker->setHeight(gameHeight(app) - 2 * barHeight);
    blocker->place(Anchor::Center, centerX(app), centerY(app));
    blocker->swallowInput();
    registry.activity_indicator = indicator;
}

} // namespace glyph::saga
