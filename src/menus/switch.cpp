/*
 * Makes a lamp out of a green and a red image in the same place, one of them transparent, and
 * fades between them on a tap. The flip finds the images by child index, so green has to be
 * inserted first and red second. The status changes at once while the fade takes 200 ms, so the
 * listener is told the new state.
 */
#include "menus/switch.hpp"

namespace glyph {
namespace {

void flip(App& app, Switch& toggle) {
    const bool wasOn = toggle.status == SwitchStatus::on;
    const Ref<Object> green = toggle.child(0);
    const Ref<Object> red = toggle.child(1);
    // Names the state being left, so turning off runs under "switch_on_show" and "switch_on_hide".
    const std::string key = wasOn ? "switch_on" : "switch_off";
    auto& transitions = app.globalRegistry.page_transitions;
    transitions[key + "_show"] = app.animations.to(wasOn ? red : green, {.time = 200ms, .alpha = 1});
    transitions[key + "_hide"] = app.animations.to(wasOn ? green : red, {.time = 200ms, .alpha = 0});
    toggle.status = wasOn ? SwitchStatus::off : SwitchStatus::on;
}

} // namespace

Ref<Switch> GameUtils::GetSwitch(App& app, SwitchStatus status, std::function<void(SwitchStatus)> onChange) {
    auto toggle = app.display.newGroup<Switch>();
    toggle->status = status;
    if (status == SwitchStatus::inactive) {
        toggle->insert(app.display.newImage("images/icons/difficulty_grey.png"));
    } else {
        toggle->insert(app.display.newImage("images/icons/difficulty_green.png"))->alpha =
            status == SwitchStatus::on;
        toggle->insert(app.display.newImage("images/icons/difficulty_red.png"))->alpha =
            status == SwitchStatus::off;
    }
    toggle->onTap([&app, toggle, onChange = std::move(onChange)](const TapEvent&) {
        // An inactive lamp has the grey image as its one child, and flip would ask for a second.
        if (toggle->status != SwitchStatus::inactive) flip(app, *toggle);
        if (onChange) onChange(toggle->status);
        return false;
    });
    toggle->setAnchor(Anchor::Center);
    return toggle;
}

} // namespace glyph
