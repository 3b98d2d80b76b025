#pragma once

#include "frame/app.hpp"

namespace glyph::saga {

/// The task, for a timer or an animation: it does nothing once the player has left that screen.
Task whileOn(App& app, const Ref<PageGroup>& screen, Task task);
/// A task that changes to that screen.
Task goTo(App& app, const std::string& name, PageParams params = {});

} // namespace glyph::saga
