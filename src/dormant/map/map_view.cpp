#include "dormant/map/map_view.hpp"

#include "dormant/map/level_path.hpp"

namespace glyph::map {
namespace {

/// How far past an edge the map may come to rest.
constexpr double slack = 5;

/// Spares every frame a picture the size of the screen that nobody could see.
void hideCoveredBackdrop(const App& app, const MapView& view) {
    const Bounds ground{view.x, view.y - headroom, view.x + mapSide, view.y + mapSide};
    if (view.backdrop)
        view.backdrop->isVisible =
            !ground.contains({0, 0}) || !ground.contains({gameWidth(app), gameHeight(app)});
}

void springBack(App& app, const Ref<MapView>& view) {
    const double leftmost = gameWidth(app) - mapSide;
    const double x = view->x < leftmost + slack ? leftmost - slack : std::min(view->x, slack);
    const double y = std::clamp(view->y, gameHeight(app) - mapSide - slack, view->topRoom + slack);
    if (view->backdrop) view->backdrop->isVisible = true;
    app.animations.to(view, {.time = 300ms, .x = x, .y = y, .easing = Easing::outQuad});
}

bool drag(App& app, const Ref<MapView>& view, const TouchEvent& event) {
    if (event.phase == Phase::began) {
        app.animations.cancel(view);
        view->grabbedAt = Point{view->x, view->y};
        // With the focus, the map hears of a finger that lifts over a control or beyond its edge.
        app.display.setFocus(view);
        return true;
    }
    if (!view->grabbedAt) return false;
    view->place(view->grabbedAt->x + event.x - event.xStart, view->grabbedAt->y + event.y - event.yStart);
    hideCoveredBackdrop(app, *view);
    if (event.phase != Phase::moved) {
        view->grabbedAt.reset();
        springBack(app, view);
    }
    return true;
}

Ref<Rect> spotlightLayer(App& app) {
    auto layer = app.display.newRect(0, 0, mapSide, mapSide + headroom, cl_red.withAlpha(0.75));
    layer->place(Anchor::BottomLeft, 0, mapSide);
    layer->setMask("images/core/masks/circle_mask.png");
    layer->isVisible = false;
    return layer;
}

} // namespace

Ref<MapView> mapView(App& app) {
    auto view = app.display.newGroup<MapView>();
    view->insert(app.display.newImage("images/saga_map.jpg"))->place(Anchor::BottomLeft, 0, mapSide);
    view->spotlight = view->insert(spotlightLayer(app));
    for (std::size_t i = 1; i < spots.size(); ++i)
        view->insert(app.display.newLine(spots[i - 1], spots[i]))->setStroke(3, cl_white);
    view->onTouch([&app, view](const TouchEvent& event) { return drag(app, view, event); });
    return view;
}

void centreOn(const App& app, MapView& view, Point point) {
    view.place(std::clamp(centerX(app) - point.x, gameWidth(app) - mapSide, 0.0),
               std::clamp(centerY(app) - point.y, gameHeight(app) - mapSide, view.topRoom));
    hideCoveredBackdrop(app, view);
}

void growSpotlight(App& app, const Ref<MapView>& view, Point from) {
    const Ref<Rect>& layer = view->spotlight;
    if (!layer->mask) return;
    const Point middle = layer->boundsInParent().center();
    layer->mask->x = from.x - middle.x;
    layer->mask->y = from.y - middle.y;
    layer->mask->setScale(0.01);
    layer->isVisible = true;
    app.animations.cancel(layer);
    app.animations.to(layer, {.time = 500ms, .maskScale = 4, .easing = Easing::inQuad});
}

void shrinkSpotlight(App& app, const Ref<MapView>& view) {
    if (!view) return;
    // What is left lies under a spot, and would cost every frame a masked layer the size of the screen.
    const auto hide = [layer = view->spotlight] {
        if (layer) layer->isVisible = false;
    };
    app.animations.to(view->spotlight, {.time = 400ms, .maskScale = 0.01, .onComplete = hide});
}

} // namespace glyph::map
