#pragma once

#include "engine/display.hpp"

namespace glyph {

/// Text that was typed or pasted, or an editing key. Sent on the `runtime` dispatcher.
struct KeyEvent {
    static constexpr std::string_view eventName = "key";
    enum class Key { text, backspace, forwardDelete, left, right, home, end, enter };
    Key key = Key::text;
    std::string text; // UTF-8
};

/// Turns one finger into touch and tap events. Each goes front to back through the objects under
/// the finger, and up through their groups, until a listener handles it.
class TouchInput {
public:
    TouchInput(Display& display, const Guard& guard) : display_(display), guard_(guard) {}

    /// `onScreen` is in design units on the unturned screen.
    void touch(Phase phase, Point onScreen);

private:
    using Route = std::vector<Ref<Object>>;

    Route routeAt(Point point) const;
    template <class Event>
    void deliver(Event event, const Route& route) const;
    int countTap(Point point);

    Display& display_;
    const Guard& guard_;
    std::optional<Point> start_; // while the finger is down
    bool mayBeTap_ = false;
    Point lastTap_;
    Millis lastTapTime_{};
    int taps_ = 0;
};

} // namespace glyph
