/*
 * Builds a progress bar and fills it as time passes. One TimedBarRecord is shared by the TimedBar,
 * the tick listener and the custom event dispatcher, so a change made through the bar shows at the
 * next tick. The seconds done are worked out from the clock and a start time, not counted by
 * ticks, so a late tick loses nothing.
 */
#include "frame/timed_bar.hpp"

#include "frame/device.hpp"
#include "frame/display_utils.hpp"
#include "frame/format.hpp"

namespace glyph {
namespace {

constexpr double inset = 2;

// For a width of 100 and a total of 60, 30 seconds give 0.5 * (100 - 6) = 47. A total of 0 or less
// counts as full, which also avoids the division by zero.
double innerWidth(const TimedBarRecord& bar, double seconds) {
    const double fraction = bar.total > 0 ? std::clamp(seconds / bar.total, 0.0, 1.0) : 1;
    return fraction * (bar.width - 3 * inset);
}

void showSeconds(const TimedBarRecord& bar, double seconds) {
    bar.inner_bar->setWidth(innerWidth(bar, seconds));
    // A sliver no wider than the inset is hidden. In a bar 100 wide with a total of 60, 1 second
    // (about 1.6) stays hidden and 2 seconds (about 3.1) show.
    bar.inner_bar->isVisible = bar.inner_bar->width() > inset;
}

/// From the first tick on, the time hangs by its left centre, kept where it stood, so that it neither
/// jumps half a line above its label nor moves as it gets shorter.
void showRemaining(const TimedBarRecord& bar, double seconds) {
    const Bounds box = bar.timeObject->boundsInParent();
    bar.timeObject->text = prettyTime(seconds);
    bar.timeObject->place(Anchor::CenterLeft, box.xMin, box.center().y);
}

void progressBarCompletion(App& app, const TimedBarRecord& bar) {
    if (bar.completion_action == CompletionAction::close_menu)
        killGroup(std::exchange(app.globalRegistry.contextMenu, {}));
}

void progressBarTimer(App& app, TimedBarRecord& bar) {
    double done = bar.complete + static_cast<double>(os_time(app) - bar.init_time);
    // A looping bar restarts on reaching the total. Others stop one tick past it, so the full bar
    // and a remaining time of 0 can still be shown.
    if (done >= bar.total && bar.loop_on_complete) {
        // `complete` is cleared too, so a bar that began partway runs its later rounds from zero.
        done = bar.complete = 0;
        bar.init_time = os_time(app);
    } else if (done > bar.total) {
        // Removed first, so that completion runs once; closing the menu may also take the bar with
        // it.
        bar.inner_bar->removeEventListener(bar.listener);
        return progressBarCompletion(app, bar);
    }
    showSeconds(bar, done);
    if (bar.show_time) showRemaining(bar, bar.total - done);
}

Ref<Text> caption(App& app, const std::string& text, double x) {
    auto label = app.display.newText(text, x, 0, {.size = 10});
    label->setAnchor(Anchor::TopLeft);
    return label;
}

} // namespace

// Made visible first because showSeconds may have hidden it. The record stays unchanged, so on a
// bar with a timer the next tick sets the width by the clock again.
void TimedBar::change(double value) {
    eventData->inner_bar->isVisible = true;
    app_.animations.to(eventData->inner_bar, {.time = 300ms, .width = innerWidth(*eventData, value)});
}

// Without an argument the count restarts from the stored `complete`, not from the seconds now
// shown.
void TimedBar::setParams(std::optional<double> complete) {
    if (complete) eventData->complete = *complete;
    eventData->init_time = os_time(app_);
}

Ref<TimedBar> progressBar(App& app, double width, double height, double total, double complete,
                          const TimedBarOptions& options) {
    const auto record = std::make_shared<TimedBarRecord>();
    record->name = "pb_name";
    record->show_time = options.showTime;
    record->width = width;
    record->total = total;
    record->complete = std::min(complete, total);
    record->init_time = os_time(app);
    record->completion_action = options.completionAction;
    record->loop_on_complete = options.loopOnComplete;

    auto bar = app.display.make<TimedBar>(app, record);
    bar->insert(caption(app, options.label, 0));
    const std::string remaining = options.showTime ? prettyTime(total - record->complete) + " " : "";
    record->timeObject = bar->insert(caption(app, remaining, 50 + width / 2));
    // Measured while the group holds just the two captions, so that the frame and the inner bar go
    // below them.
    const double top = bar->height();
    bar->insert(app.display.newRoundedRect(width / 2, top + height / 2, width, height, 3));
    record->inner_bar =
        bar->insert(app.display.newRoundedRect(0, 0, 0, height - 2 * inset, 3, {0.5, 0.5, 0.5}));
    record->inner_bar->place(Anchor::TopLeft, inset, top + inset);
    showSeconds(*record, record->complete);

    record->displayObject = record->inner_bar;
    // Without a timer there is no tick listener, and the width changes through `change` alone.
    if (!options.noTimer)
        record->listener = record->inner_bar->addEventListener<CustomEventRecord>(
            record->name, [&app, record](const CustomEventRecord&) { progressBarTimer(app, *record); });
    customEventDispatcher::append(app, record);
    return bar;
}

} // namespace glyph
