/*
 * Operates the game by itself on a timer: a step presses a random navigation bar button, or sends
 * a tap or a touch to a random control, and then queues the next step. A touch spans two or more
 * steps. The step that begins it keeps it in the TesterState attached to the app, and a later one
 * ends it, provided the control is still on offer.
 */
#include "frame/tap_tester.hpp"

#include "frame/buttons.hpp"
#include "frame/errors.hpp"
#include "frame/log.hpp"
#include "frame/tables.hpp"

#include <fmt/format.h>

namespace glyph {
namespace {

/// A touch that has begun and not yet ended.
struct OpenTouch {
    Ref<Object> control;
    Point start;
};

struct TesterState {
    bool started = false;
    std::optional<OpenTouch> touch;
};

// Returns false when a modal is up, when there is no bar, or in three of four draws; the step then
// goes to operateControl.
bool pressNavBar(App& app) {
    const Registry& registry = app.globalRegistry;
    if (registry.modal_mode || !registry.nav_bar || app.random.between(1, 4) != 1) return false;
    const int number = app.random.between(1, 6);
    logLine(app, fmt::format("TapTester: nav bar {}", number));
    // Copied, because the press may destroy the bar.
    const auto pressButton = registry.nav_bar->child(1)->attached<NavBarButtons>().pressButton;
    pressButton(number, true);
    return true;
}

// An open modal hides the page behind it from the tester. If modal_mode is set without a modal,
// the page is used; with neither, the list is empty.
std::vector<Ref<Object>> candidates(const App& app) {
    const Registry& registry = app.globalRegistry;
    std::vector<Ref<Object>> tapable;
    if (registry.modal_mode && registry.modal) {
        logLine(app, "TapTester: modal");
        walk_group_for_tap_listeners(*registry.modal, tapable);
    } else if (registry.current_page) {
        logLine(app, "TapTester: " + registry.current_page_name);
        walk_group_for_tap_listeners(*registry.current_page, tapable);
    }
    return tapable;
}

// From 10.2 to 12.7 the choice is 11 or 12. From 10.2 to 10.8 the rounded bounds cross, 11 above
// 10, so the middle, 10.5, is returned.
double wholeBetween(Random& random, double low, double high) {
    const int first = static_cast<int>(std::ceil(low));
    const int last = static_cast<int>(std::floor(high));
    // A control that has only begun to pop in may cover no whole coordinate.
    return first <= last ? random.between(first, last) : (low + high) / 2;
}

Point pointIn(Random& random, const Object& control) {
    const Bounds bounds = control.contentBounds();
    return {wholeBetween(random, bounds.xMin, bounds.xMax), wholeBetween(random, bounds.yMin, bounds.yMax)};
}

void sendTouch(App& app, const OpenTouch& touch, Phase phase, Point at) {
    touch.control->dispatchEvent(
        TouchEvent{phase, at.x, at.y, touch.start.x, touch.start.y, app.timers.now(), touch.control});
}

/// True when that has opened a touch.
bool operateControl(App& app) {
    const std::vector<Ref<Object>> tapable = candidates(app);
    if (tapable.empty()) {
        logLine(app, "TapTester: nothing tapable");
        return false;
    }

    TesterState& state = app.attached<TesterState>();
    // The slot is emptied before anything is sent, so a listener that throws cannot leave the same
    // touch to be ended twice.
    if (const auto open = std::exchange(state.touch, std::nullopt)) {
        if (in_table(open->control, tapable)) {
            sendTouch(app, *open, Phase::ended, pointIn(app.random, *open->control));
            return false;
        }
        logLine(app, "Current touch target not found");
        // Focus is released only if the lost control holds it; the step then goes on to pick a new
        // target.
        if (app.display.focus() == open->control) app.display.setFocus({});
    }

    logLine(app, fmt::format("TapTester: {} tapable", tapable.size()));
    const Ref<Object> target = app.random.pick(tapable);
    const Point at = pointIn(app.random, *target);
    // The kit's buttons carry both marks, but swallow taps: only a touch presses them.
    if (!target->attached<InputMarks>()._is_touchable) {
        target->dispatchEvent(TapEvent{.x = at.x, .y = at.y, .target = target});
        return false;
    }
    // Stored before the event goes out, so the touch can still be ended if the listener throws.
    state.touch = {target, at};
    sendTouch(app, *state.touch, Phase::began, at);
    return true;
}

} // namespace

void walk_group_for_tap_listeners(const Group& group, std::vector<Ref<Object>>& tapable) {
    for (const Ref<Object>& child : group.children()) {
        // findAttached leaves an unmarked child unmarked, where attached would create the marks.
        const InputMarks* marks = child->findAttached<InputMarks>();
        if (marks && (marks->_is_tapable || marks->_is_touchable)) tapable.push_back(child);
        if (const auto inner = child.as<Group>()) walk_group_for_tap_listeners(*inner, tapable);
    }
}

void TapTester::init(App& app) {
    // A second call would otherwise start a second chain of steps beside the first.
    if (std::exchange(app.attached<TesterState>().started, true)) return;
    queue_tap(app);
    logLine(app, "TapTester initialized");
}

void TapTester::queue_tap(App& app, Millis delay) {
    app.timers.after(delay, [&app] { random_tap(app); });
}

void TapTester::random_tap(App& app) {
    bool touching = false;
    fxpcall(app, [&] { touching = !pressNavBar(app) && operateControl(app); });
    // An open touch is followed up after 300 ms. If that step presses the navigation bar instead,
    // the touch stays open for another 2 seconds or more.
    queue_tap(app, touching ? 300ms : 2000ms);
}

} // namespace glyph
