#pragma once

#include "frame/app.hpp"

// A developer aid that plays by itself: it operates a random control of the screen, or of the open modal.

namespace glyph {

/// A navigation bar that the tester can press attaches this to its second child.
struct NavBarButtons {
    std::function<void(int number, bool activate)> pressButton;
};

/// Appends every control inside the group that carries one of the InputMarks, a group before its contents.
void walk_group_for_tap_listeners(const Group& group, std::vector<Ref<Object>>& tapable);

namespace TapTester {

/// Starts the tester; later calls do nothing.
void init(App& app);
void queue_tap(App& app, Millis delay = 2s);
/// One step, which always queues the next.
void random_tap(App& app);

} // namespace TapTester
} // namespace glyph
