/*
 * Builds the room's passing effects from display objects and tweens: a tiled picture that drifts
 * on, a fade that ends in destruction, and a radar sweep that closes in on an object. Completion
 * callbacks carry the work forward: the drift starts its next cycle from one, and the fade
 * destroys its object in one.
 */
#include "dormant/hidden/effects.hpp"

#include "dormant/hidden/room.hpp"
#include "frame/colors.hpp"
#include "frame/display_utils.hpp"

namespace glyph {
namespace {

/// The copies move inside the overlay, which is left for the caller to place.
void drift(App& app, const Ref<Group>& overlay, Millis cycle) {
    if (!overlay) return;
    const double width = gameWidth(app), height = gameHeight(app);
    int index = 0;
    for (const Ref<Object>& copy : overlay->children()) {
        // The copies form a grid of two by two: index 1 starts at (width, 0) and index 2 at (0,
        // height). Each moves one screen left and up, so the fourth ends where the first began,
        // and the jump back does not show if a copy is as wide as the screen.
        const int row = index / 2, column = index % 2;
        copy->place(Anchor::TopLeft, column * width, row * height);
        Tween move{.time = cycle, .x = copy->x - width, .y = copy->y - height};
        // The moves end in the order of their start, so the last puts all back.
        if (++index == 4) move.onComplete = [&app, overlay, cycle] { drift(app, overlay, cycle); };
        app.animations.to(copy, std::move(move));
    }
}

} // namespace

Ref<Group> GameUtils::CreateOverlayEffect(App& app, const std::string& path, Millis cycle) {
    // A group with fewer than four copies is destroyed before the next folder is tried, so a
    // missing picture leaves nothing behind.
    for (const Folder folder : {Folder::resource, Folder::documents}) {
        auto overlay = app.display.newGroup();
        while (overlay->numChildren() < 4) {
            const auto copy = app.display.tryImage(path, folder);
            if (!copy) break;
            overlay->insert(scaleHeightTo(copy, gameHeight(app)));
        }
        if (overlay->numChildren() == 4) {
            drift(app, overlay, cycle);
            return overlay;
        }
        killGroup(overlay);
    }
    return {};
}

void hidden::fadeAway(App& app, const Ref<Object>& object, Millis time, Millis delay) {
    app.animations.to(
        object, {.time = time, .delay = delay, .alpha = 0, .onComplete = [object] { killGroup(object); }});
}

void hidden::sweepRadar(App& app, const Object& item) {
    const Point corner = cornerOf(item);
    const Bounds size = item.contentBounds();
    // The corner is the bottom left one and y grows downwards, so half the height is subtracted:
    // corner (100, 200) and size 40 by 20 give (120, 190).
    const Point middle{corner.x + size.width() / 2, corner.y - size.height() / 2};
    const double radius =
        std::max(30.0, 1.25 * (item.width() > item.height() ? size.width() : size.height()) / 2);

    auto tint = app.display.newScreenRect(Color::from255(0, 50, 0));
    tint->alpha = 0;
    app.animations.to(tint, {.time = 500ms, .alpha = 0.2});
    // The delay counts from now, so the tint holds from 0.5 s to 4 s and is gone at 4.5 s. The
    // discs below arrive after 1 s and leave with it.
    fadeAway(app, tint, 500ms, 4s);

    for (const Point from : {Point{0, 0}, Point{gameWidth(app), 0}, Point{0, gameHeight(app)}}) {
        auto disc = app.display.newCircle(from.x, from.y, radius, Color::from255(0, 100, 0));
        disc->setStroke(2, cl_black);
        disc->alpha = 0;
        app.animations.to(disc, {.time = 1s, .x = middle.x, .y = middle.y, .alpha = 0.15});
        fadeAway(app, disc, 500ms, 4s);
    }
}

} // namespace glyph
