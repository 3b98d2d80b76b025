/*
 * Shows and removes the busy overlay and ends the page tutorial. The public calls go through
 * `app.ops`, so the installed definition decides how the overlay looks, and the dancing icon is
 * one such definition. The registry's `activity_indicator` is the shared record by which an
 * overlay is later found and removed.
 */
#include "kit/activity.hpp"

#include "frame/display_utils.hpp"
#include "frame/operations.hpp"
#include "frame/widgets.hpp"

namespace glyph {

void kit::clearForIndicator(App& app, bool show, const IndicatorOptions& options) {
    GameUtils::KillTutorial(app);
    // Hiding removes the recorded indicator whatever the options say. Showing spares it only if
    // the new one is `nonGlobal`.
    if (!show || !options.nonGlobal) killGroup(std::exchange(app.globalRegistry.activity_indicator, {}));
}

void kit::toggleDancingIndicator(App& app, bool show, const IndicatorOptions&) {
    // Passes default options, so `nonGlobal` has no effect here: the recorded overlay is replaced
    // each time.
    clearForIndicator(app, show, {});
    if (!show) return;
    auto indicator = app.display.newGroup();
    indicator->insert(app.display.newScreenRect(cl_black.withAlpha(0.55)));
    auto icon = indicator->insert(app.display.newImage("images/loading_icon.png"));
    icon->place(centerX(app), centerY(app) + (app.globalRegistry.current_page_name == "splash" ? 90 : 0));
    dance(app, icon, 800ms, {.randomspin = true, .rescale = false, .blink = true});
    // A second, almost clear layer goes in after the icon and takes the input for the whole
    // screen.
    indicator->insert(app.display.newScreenRect(cl_black.withAlpha(0.01)))->swallowInput();
    app.globalRegistry.activity_indicator = indicator;
}

namespace GameUtils {

bool ToggleActivityIndicator(App& app, bool show, const IndicatorOptions& options) {
    app.ops->ToggleActivityIndicator(app, show, options);
    return true;
}

bool ActivityIndicatorStatus(const App& app) {
    return bool(app.globalRegistry.activity_indicator);
}

void KillTutorial(App& app) {
    const Ref<PageGroup>& page = app.globalRegistry.current_page;
    if (!page || !page->tutorial) return;
    // Both groups are reached through the tutorial, so they have to go before it is reset. A
    // second call then stops at the check above.
    killGroup(page->tutorial->scroll);
    killGroup(page->tutorial->fixed);
    page->tutorial.reset();
}

void ShrinkItems(App& app, bool restore) {
    app.ops->ShrinkItems(app, restore);
}

} // namespace GameUtils
} // namespace glyph
