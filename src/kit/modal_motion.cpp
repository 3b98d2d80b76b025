/*
 * Moves modals in and out and pops in their controls. Each slide is two chained tweens, 200 ms of
 * travel and 70 ms of a 10 unit dip, with the follow-up work hung on the second. A group that is
 * no ModalFrame slides too, but has no bottom item or controls. Nothing here changes which modal
 * is registered.
 */
#include "frame/display_utils.hpp"
#include "frame/input_shield.hpp"
#include "kit/modal.hpp"

namespace glyph {
namespace {

/// Runs the second tween when the first is over.
void inTwoMoves(App& app, const Ref<Object>& object, Tween first, Tween second) {
    first.onComplete = [&app, object, second = std::move(second)] { app.animations.to(object, second); };
    app.animations.to(object, std::move(first));
}

void fadeTint(App& app, const Ref<Group>& modal, double alpha) {
    const auto frame = modal.as<ModalFrame>();
    // Without a tint the first child fades, so a modal needs at least one child.
    app.animations.to(frame && frame->tint ? frame->tint : modal->child(0), {.time = 100ms, .alpha = alpha});
}

Ref<Object> bottomItem(const Ref<Group>& modal) {
    const auto frame = modal.as<ModalFrame>();
    return frame ? frame->bottom_item : Ref<Object>();
}

std::vector<Ref<Object>> controlsOf(const Ref<Group>& modal) {
    const auto frame = modal.as<ModalFrame>();
    return frame ? frame->to_reveal : std::vector<Ref<Object>>();
}

void popControlsIn(App& app, const Ref<Group>& modal) {
    int index = 0;
    // Each control starts 30 ms after the one before: the third waits 60 ms.
    for (const Ref<Object>& control : controlsOf(modal)) popIn(app, control, 30ms * index++);
}

void slideIn(App& app, const Ref<Group>& modal) {
    fadeTint(app, modal, 1);
    modal->y = gameHeight(app);
    if (const Ref<Object> item = bottomItem(modal)) {
        item->setAnchor(Anchor::TopCenter);
        item->y = modal->height();
        // In the frame's coordinates. On a screen 480 high an item of 60 goes to 420, then to 430
        // as the frame settles at -10, and so stays at 420 on the screen. Its 50 ms delay and 150
        // ms rise end together with the frame's first move.
        const double flush = gameHeight(app) - item->contentHeight();
        // The frame comes to rest 10 above its place.
        inTwoMoves(app, item, {.time = 150ms, .delay = 50ms, .y = flush, .easing = Easing::outQuad},
                   {.time = 70ms, .y = flush + 10, .easing = Easing::inQuad});
    }
    inTwoMoves(app, modal, {.time = 200ms, .y = 0, .easing = Easing::outQuad},
               {.time = 70ms, .y = -10, .easing = Easing::inQuad, .onComplete = [&app, modal] {
                    popControlsIn(app, modal);
                }});
}

} // namespace

void kit::slideOut(App& app, const Ref<Group>& modal, Task done) {
    // A slide-in may still be running, and both would pull at the same `y`.
    app.animations.cancel(modal);
    fadeTint(app, modal, 0);
    // A second tap on a button of a closed dialog must not act again.
    shieldFromInput(modal, modal->localBounds());
    inTwoMoves(
        app, modal, {.time = 70ms, .y = modal->y + 10, .easing = Easing::outQuad},
        {.time = 200ms, .y = gameHeight(app), .easing = Easing::inQuad, .onComplete = std::move(done)});
    if (const Ref<Object> item = bottomItem(modal)) {
        app.animations.cancel(item);
        // Rises by the 10 that the modal sinks, so it holds still on the screen for the first 70
        // ms.
        inTwoMoves(app, item, {.time = 70ms, .y = item->y - 10, .easing = Easing::outQuad},
                   {.time = 200ms, .y = 2 * gameHeight(app), .easing = Easing::inQuad});
    }
}

namespace GameUtils {

// `done` is dropped when sliding in, and also when no modal is registered.
bool ModalActivate(App& app, bool closing, Task done) {
    const Ref<Group> modal = app.globalRegistry.modal;
    if (!modal) return false;
    if (closing)
        kit::slideOut(app, modal, std::move(done));
    else
        slideIn(app, modal);
    return true;
}

bool ModalControlsReveal(App& app) {
    const Ref<Group> modal = app.globalRegistry.modal;
    if (!modal) return false;
    for (const Ref<Object>& control : controlsOf(modal)) {
        if (!control) continue;
        // Controls shown before rest at full size, so they are shrunk again for the pop to start
        // from.
        control->setScale(0.01);
        control->alpha = 1;
    }
    popControlsIn(app, modal);
    return true;
}

} // namespace GameUtils
} // namespace glyph
