/*
 * Gives display objects their button behaviour. buttonize follows the finger through touch phases,
 * while tapButtonize reacts to a finished tap; both end in fire, which plays the sound and runs
 * the handler under fxpcall. The disabled flag is checked at each event, so a button can be
 * switched off without removing its listeners.
 */
#include "frame/buttons.hpp"

#include "frame/display_utils.hpp"
#include "frame/errors.hpp"
#include "frame/sound.hpp"

namespace glyph {
namespace {

// The handler is copied because it may replace itself or destroy its button.
void fire(App& app, const ButtonObject& button) {
    const Task handler = button.tap;
    if (!handler) return;
    playTapSound(app);
    fxpcall(app, handler);
}

} // namespace

void ButtonObject::enable() {
    disabled = false;
    showPressed(false);
}

void ButtonObject::disable(bool lookOnly) {
    // The flag alone blocks input; the look is changed in both cases.
    if (!lookOnly) disabled = true;
    showPressed(true);
}

void ButtonObject::showPressed(bool pressed) {
    if (active_mask) active_mask->alpha = pressed ? 1 : 0;
    if (main_image) main_image->alpha = pressed ? 0 : 1;
}

void buttonize(App& app, const Ref<ButtonObject>& button, Task onTap) {
    if (onTap) button->tap = std::move(onTap);
    button->anchorChildren = true;
    button->attached<InputMarks>()._is_touchable = true;
    button->swallowTaps();
    button->onTouch([&app, button](const TouchEvent& event) {
        if (button->disabled) return true;
        // A touch outside the bounds counts as cancelled whatever its phase, so lifting the finger
        // there clears the look and the focus without firing.
        const Phase phase = isBeingTouched(event) ? event.phase : Phase::cancelled;
        const bool pressed = phase == Phase::began || phase == Phase::moved;
        button->showPressed(pressed);
        app.display.setFocus(pressed ? button : Ref<ButtonObject>());
        // Firing comes last, when look and focus are already released, because the handler may
        // destroy the button.
        if (phase == Phase::ended) fire(app, *button);
        return true;
    });
}

void tapButtonize(App& app, const Ref<ButtonObject>& button, Task onTap) {
    if (onTap) button->tap = std::move(onTap);
    makeTapable(button, [&app, button] {
        if (button->disabled) return;
        button->showPressed(true);
        app.globalRegistry.page_timers["buttonizedTap"] = app.timers.after(100ms, [button] {
            // The handler may have disabled the button during the 100 ms, and a disabled button
            // has to keep the pressed look.
            if (button && !button->disabled) button->showPressed(false);
        });
        fire(app, *button);
    });
}

void makeTapable(const Ref<Object>& object, Task onTap) {
    object->attached<InputMarks>()._is_tapable = true;
    object->onTap([onTap = std::move(onTap)](const TapEvent&) {
        if (onTap) onTap();
        return true;
    });
}

Ref<Image> closeButton(App& app, double size, const std::string& imagePath) {
    auto cross = iconOfHeight(app, imagePath, size);
    cross->attached<InputMarks>()._is_tapable = true;
    return cross;
}

bool isBeingTouched(const TouchEvent& event) {
    return event.target->contentBounds().contains({event.x, event.y});
}

} // namespace glyph
