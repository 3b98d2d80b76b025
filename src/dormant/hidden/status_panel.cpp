/*
 * Draws the strip that names the objects still to find, and fades out a label once its object is
 * found. The labels on the panel are also stored in the current game's room, where markFound()
 * looks them up by name, so panel and list have to be built together.
 */
#include "dormant/hidden/effects.hpp"
#include "dormant/hidden/room.hpp"
#include "frame/colors.hpp"
#include "frame/display_utils.hpp"
#include "frame/text.hpp"

namespace glyph {
namespace {

constexpr std::size_t slots = 5;
constexpr double stripHeight = 20;

ItemLabel addLabel(App& app, Group& panel, const std::string& name, std::size_t slot) {
    constexpr double margin = 20;
    // The slots move closer together on a screen that is too narrow for all five.
    const double pitch = std::min(95.0, (gameWidth(app) - margin) / slots);
    // On a screen 480 wide the pitch is (480 - 20) / 5 = 92, so the slots start at 20, 112, 204
    // and so on; from 495 the pitch stays at 95.
    const double x = margin + slot * pitch;
    panel.insert(app.display.newRect(0, 0, 2, 18, cl_light_blue))->place(Anchor::TopLeft, x, 1);
    const LabelStyle style{
        .color = cl_light_grey, .font = app.game_config.text_font, .maxWidth = std::min(60.0, pitch - 10)};
    return {name, panel.insert(leftText(app, name, x + 10, stripHeight / 2, 9, style))};
}

} // namespace

void ItemLabel::found(App& app) const {
    if (text) hidden::fadeAway(app, text, 500ms);
}

Ref<Group> GameUtils::GetObjectStatusPanel(App& app) {
    auto panel = app.display.newGroup();
    panel->insert(
        app.display.newRect(centerX(app), stripHeight / 2, gameWidth(app), stripHeight, {0, 0, 0, 0.7}));
    panel->insert(scaleWidthTo(app.display.newImage("images/room/header_bar.png"), gameWidth(app), true))
        ->place(Anchor::TopLeft, 0, stripHeight);

    // The number of labels so far is also the next slot, so objects already found leave no gap.
    std::vector<ItemLabel> labels;
    if (const Json& items = app.appstate.game_state.items_to_find; items.is_object())
        for (const auto& [name, flag] : items.items())
            if (flag == 1 && labels.size() < slots)
                labels.push_back(addLabel(app, *panel, name, labels.size()));
    if (const auto& game = app.globalRegistry.current_game)
        game->attached<HiddenRoom>().current_items = std::move(labels);
    return panel;
}

} // namespace glyph
