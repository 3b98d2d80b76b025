/*
 * Draws a strip across the game's width, splits it into equal slots and puts one button in each,
 * shaded when its item is active.
 */
#include "shop/subnav.hpp"

#include "frame/colors.hpp"
#include "frame/tables.hpp"
#include "kit/buttons.hpp"

namespace glyph {

Ref<Group> GameUtils::SetSubnav(App& app, const std::vector<SubnavItem>& items) {
    constexpr double height = 36, overhang = 2;
    const double width = gameWidth(app) + overhang;
    auto bar = app.display.newGroup();
    bar->swallowInput();
    bar->insert(app.display.newRect(width / 2, height / 2, width, height, cl_light_gradient));
    bar->insert(app.display.newRect(width / 2, height, width, 1, cl_black));

    for (int i = 0; i < count(items); ++i) {
        const SubnavItem& item = items[i];
        // With a width of 320 and four items a slot is 80, so the buttons are 60 wide and centred
        // at 40, 120, 200 and 280 within the bar. An empty list never reaches this division.
        const double slot = gameWidth(app) / count(items);
        const ButtonColor look = item.active ? ButtonColor::lightshade : ButtonColor::clear;
        bar->insert(GetButton(app, item.label, slot - 20, 25, {.color = look, .onTap = item.onPress}))
            ->place((i + 0.5) * slot, height / 2);
    }
    bar->place(-overhang, 45);
    return bar;
}

} // namespace glyph
