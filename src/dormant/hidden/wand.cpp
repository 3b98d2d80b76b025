/*
 * Shows a wand that the player drags over a hidden-object room for eight seconds after castWand.
 * Each move carries a glow along with it, brighter the nearer the wand is to a findable item, and
 * throws sparkles when it is very close. The drag state is attached to the wand itself, where the
 * touch handler and putAway both reach it. At the end the wand slides home, is removed, and the
 * icon it came from shows again.
 */
#include "dormant/hidden/effects.hpp"
#include "dormant/hidden/room.hpp"
#include "frame/display_utils.hpp"

#include <numbers>

namespace glyph::hidden {
namespace {

constexpr double glowRange = 100;
constexpr double sparkleRange = 25;

struct WandDrag {
    /// Where the wand was when the finger came down on it.
    std::optional<Point> grabbedAt;
    bool returning = false;
};

/// At most `glowRange`.
double distanceToNearest(const App& app, const Object& wand) {
    // Starting from the limit caps the result, so the glow's alpha in moveWand cannot fall below
    // 0.
    double nearest = glowRange;
    const HiddenRoom* room = currentRoom(app);
    if (!room) return nearest;
    for (const Ref<Object>& item : room->findable_items) {
        if (!item) continue;
        const Point corner = cornerOf(*item);
        nearest = std::min(nearest, getCoordDistance(corner.x, corner.y, wand.x, wand.y));
    }
    return nearest;
}

void sparkle(App& app, Point around) {
    const auto light = [&app] { return app.random.between(150, 255) / 255.0; };
    // The spark starts 30 units from the middle in a random direction and drifts on to 50 while it
    // shrinks and fades.
    const double angle = 2 * std::numbers::pi * app.random.fraction();
    const Point way{std::cos(angle), std::sin(angle)};
    const Color color{light(), light(), light(), light()};
    auto spark =
        app.display.newCircle(around.x + 30 * way.x, around.y + 30 * way.y, app.random.between(2, 3), color);
    app.animations.to(spark,
                      {.time = 1s, .x = spark->x + 20 * way.x, .y = spark->y + 20 * way.y, .scale = 0.1});
    fadeAway(app, spark, 1s);
}

void moveWand(App& app, Object& wand, Object& glow, Point to) {
    wand.place(to.x, to.y);
    const Point middle = wand.contentBounds().center();
    glow.place(middle.x, middle.y);
    const double distance = distanceToNearest(app, wand);
    // At 50 units the alpha is 0.7 * (1 - 0.5) = 0.35; at 100 or more it is 0.
    glow.alpha = 0.7 * (1 - distance / glowRange);
    if (distance < sparkleRange) sparkle(app, middle);
}

void makeDraggable(App& app, const Ref<Image>& wand, const Ref<Image>& glow, const Animation& entrance) {
    wand->onTouch([&app, wand, glow, entrance](const TouchEvent& event) {
        WandDrag& drag = wand->attached<WandDrag>();
        // Tested before `returning`, so that a finger lifted during the way home still gives up
        // the focus.
        if (event.phase == Phase::ended || event.phase == Phase::cancelled) {
            drag.grabbedAt.reset();
            app.display.setFocus({});
        } else if (drag.returning) {
            return true;
        } else if (event.phase == Phase::began) {
            // Otherwise the entrance animation would go on pulling the wand away from the finger.
            entrance.cancel();
            drag.grabbedAt = {wand->x, wand->y};
            app.display.setFocus(wand);
        } else if (const auto from = drag.grabbedAt) {
            moveWand(app, *wand, *glow, {from->x + event.x - event.xStart, from->y + event.y - event.yStart});
        }
        return true;
    });
}

void putAway(App& app, const Ref<Image>& wand, const Ref<Object>& icon, Point home) {
    // From here on moves are swallowed, so the finger cannot work against the animation home.
    wand->attached<WandDrag>().returning = true;
    const auto finish = [wand, icon] {
        killGroup(wand);
        if (icon) icon->isVisible = true;
    };
    app.animations.to(wand, {.time = 500ms, .x = home.x, .y = home.y, .onComplete = finish});
}

} // namespace

void castWand(App& app) {
    const Ref<Object> icon = currentRoom(app)->wand_icon;
    // Without an icon the wand comes from the lower left corner of the screen and goes back there.
    Point home{0, gameHeight(app)};
    if (icon) {
        icon->isVisible = false;
        home = {icon->contentBounds().xMin, icon->contentBounds().yMax};
    }

    auto wand = app.display.newImage("images/room/magic_wand.png");
    scaleBy(*wand, GameUtils::GetRoomScaleX(app), GameUtils::GetRoomScaleY(app));
    wand->place(Anchor::BottomLeft, home.x, home.y);

    auto glow = app.display.newImage("images/room/starburst.png");
    const Point middle = wand->contentBounds().center();
    glow->place(middle.x, middle.y);
    glow->setScale(1.5);
    glow->alpha = 0;

    makeDraggable(app, wand, glow,
                  app.animations.to(wand, {.time = 200ms, .x = centerX(app) - 100, .y = centerY(app)}));
    // The time runs from the cast, not from the first touch, and cuts short a drag that is still
    // going on.
    app.timers.after(8s, [&app, wand, glow, icon, home] {
        if (wand) putAway(app, wand, icon, home);
        if (glow) fadeAway(app, glow, 500ms);
    });
}

} // namespace glyph::hidden
