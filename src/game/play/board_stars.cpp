/*
 * Shows one image as a burst of stars that grows, turns and fades, and reuses it for each burst.
 */
#include "game/play/board_stars.hpp"

#include <array>

namespace glyph::game {

void BoardStars::starburst(App& app, std::optional<Color> color, std::optional<Point> at) {
    constexpr std::array curves{Easing::outExpo, Easing::outQuad, Easing::outQuart};
    // The fade of the burst before would otherwise cut this one short.
    app.animations.cancel(image);
    // Without a given point the burst starts 60 above the screen's centre.
    const Point center = at.value_or(Point{centerX(app), centerY(app) - 60});
    image->place(center.x, center.y);
    image->fill = color.value_or(Color{1, 0.9, 0.08});
    image->setScale(0.01);
    image->alpha = 1;
    app.animations.to(
        image,
        {.time = 1500ms, .scale = 1.5, .rotation = image->rotation + 160, .easing = app.random.pick(curves)});
    const auto shrink = [image = image] {
        if (image) image->setScale(0.01);
    };
    // The fade begins at 1300 ms and takes 200, so it ends with the growth at 1500. Shrinking then
    // leaves the image small as well as hidden.
    app.animations.to(image, {.time = 200ms, .delay = 1300ms, .alpha = 0, .onComplete = shrink});
}

Ref<BoardStars> boardStars(App& app) {
    auto stars = app.display.newGroup<BoardStars>();
    stars->image = stars->insert(app.display.newImage("images/wheel_stars_yellow.png"));
    stars->image->alpha = 0;
    return stars;
}

} // namespace glyph::game
