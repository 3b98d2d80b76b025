/*
 * Helpers for the wheel's panels: one fits a picture to the game's width inside a group, the other
 * shows a sprite near the centre together with a sound.
 */
#include "dormant/wheel/style.hpp"

#include "frame/display_utils.hpp"
#include "frame/sound.hpp"
#include "game/wheel_level.hpp"

namespace glyph::wheel {

Ref<Image> addAcross(App& app, const Ref<Group>& group, const std::string& file, double top) {
    auto image = group->insert(scaleWidthTo(app.display.newImage(file), gameWidth(app)));
    image->place(Anchor::TopLeft, 0, top);
    return image;
}

Ref<Image> cheer(App& app, const std::string& sprite, double above) {
    playSound(app, "sounds/fx/Spindrel_HighValuePie.wav", 0.8);
    auto image = getSprite(app, sprite);
    // Subtracting moves the sprite up, as y grows downwards.
    image->place(centerX(app), centerY(app) - above);
    game::addToPlayGroup(app, image);
    return image;
}

} // namespace glyph::wheel
