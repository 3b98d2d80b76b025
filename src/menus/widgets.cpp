/*
 * Builds small display pieces that menus share: a tappable lamp, a stretchable panel and the scale
 * of large pictures. GetSwitch wires a tap to flip, which cross-fades the two lamp pictures, and
 * then reports the resulting status to the caller. GetEmbossedBG sizes its panel with
 * GetAssetScale.
 */
#include "menus/widgets.hpp"

#include "frame/display_utils.hpp"

namespace glyph {
namespace {

// Relies on GetSwitch inserting green first and red second. Both fades are filed in
// page_transitions under the state being left, so going from on to off uses switch_on_show for red
// and switch_on_hide for green.
void flip(App& app, Switch& toggle) {
    const bool wasOn = toggle.status == SwitchStatus::on;
    const Ref<Object> green = toggle.child(0);
    const Ref<Object> red = toggle.child(1);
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
        // An inactive lamp has only the grey picture, so flip would find no second child to fade.
        if (toggle->status != SwitchStatus::inactive) flip(app, *toggle);
        if (onChange) onChange(toggle->status);
        return false;
    });
    toggle->setAnchor(Anchor::Center);
    return toggle;
}

Ref<Group> GameUtils::GetEmbossedBG(App& app, double height, std::optional<double> width) {
    auto panel = app.display.newGroup();
    const auto addPiece = [&](const std::string& file, double y) {
        auto piece = panel->insert(app.display.newImage(file));
        piece->place(Anchor::TopCenter, 0, y);
        return piece;
    };
    const auto top = addPiece("images/menu_pages/embossed_bg_top.png", 0);
    const auto middle = addPiece("images/menu_pages/embossed_bg_mid.png", top->height() - 1);
    // The height is converted to picture pixels before the whole panel is scaled: 100 at the
    // default 0.5 becomes 200.
    middle->setHeight(height / GetAssetScale(app));
    // The middle starts one pixel under the top piece, so the bottom starts at the sum of both
    // heights less one.
    addPiece("images/menu_pages/embossed_bg_bot.png", top->height() + middle->height() - 1);
    return scaleWidthTo(panel, app.game_config.landscape_mode ? width.value_or(240) : 290);
}

double GameUtils::GetAssetScale(const App& app) {
    return app.game_config.asset_scale.value_or(0.5);
}

} // namespace glyph
