#include "engine/input.hpp"

#include <cmath>
#include <ranges>

namespace glyph {
namespace {

constexpr double tapReach = 10; // a finger that strays further is dragging
constexpr Millis doubleTapTime = 300ms;

bool near(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y) < tapReach;
}

void collectHits(Object& object, Point inParent, std::vector<Ref<Object>>& hits) {
    if (!object.isVisible || object.alpha <= 0) return;
    const auto toLocal = object.localTransform().inverse();
    if (!toLocal) return;
    const Point local = (*toLocal)(inParent);
    if (!isGroup(object)) {
        if (object.covers(local)) hits.push_back(refTo(object));
        return;
    }
    const std::size_t before = hits.size();
    for (const auto& child : static_cast<Group&>(object).drawingOrder() | std::views::reverse)
        collectHits(*child, local, hits);
    if (hits.size() > before) hits.push_back(refTo(object));
}

} // namespace

TouchInput::Route TouchInput::routeAt(Point point) const {
    Route route;
    for (const Ref<Group>& root : {display_.overlay(), display_.stage()})
        for (const auto& child : root->drawingOrder() | std::views::reverse)
            collectHits(*child, point, route);
    route.push_back(display_.stage());
    return route;
}

template <class Event>
void TouchInput::deliver(Event event, const Route& route) const {
    guard_.run([&] {
        for (const Ref<Object>& object : route) {
            event.target = object;
            if (object && object->dispatchEvent(event)) return;
        }
    });
}

void TouchInput::touch(Phase phase, Point onScreen) {
    const Point point = display_.stageTurn().inverse().value_or(Transform{})(onScreen);
    if (phase == Phase::began) {
        if (start_) touch(Phase::cancelled, onScreen);
        start_ = point;
        mayBeTap_ = true;
    }
    if (!start_) return;
    const Point start = *start_;
    mayBeTap_ = mayBeTap_ && near(point, start);
    const bool lifted = phase == Phase::ended || phase == Phase::cancelled;
    if (lifted) start_.reset();

    // Found before any listener runs, so that a tap never lands on what its own touch has opened.
    const Route under = routeAt(point);
    Route tapRoute = phase == Phase::ended && mayBeTap_ ? under : Route{};
    std::erase_if(tapRoute,
                  [](const auto& object) { return !object->hasEventListener(TapEvent::eventName); });
    deliver(TouchEvent{phase, point.x, point.y, start.x, start.y, display_.timers().now()},
            display_.focus() ? Route{display_.focus()} : under);
    // A button that its own press has destroyed still keeps the tap from what lay behind it.
    tapRoute.erase(std::ranges::find_if(tapRoute, [](const auto& object) { return !object; }),
                   tapRoute.end());
    if (phase == Phase::ended && mayBeTap_) deliver(TapEvent{point.x, point.y, countTap(point)}, tapRoute);
    // A focus that outlived its finger would take the next touch from wherever it lands.
    if (lifted) display_.setFocus({});
}

int TouchInput::countTap(Point point) {
    const Millis now = display_.timers().now();
    taps_ = now - lastTapTime_ <= doubleTapTime && near(point, lastTap_) ? taps_ + 1 : 1;
    lastTap_ = point;
    lastTapTime_ = now;
    return taps_;
}

} // namespace glyph
