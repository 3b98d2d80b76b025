#pragma once

#include "frame/app.hpp"

namespace glyph {

/// Closes the on-screen keyboard.
void closeTextField(App& app);

/// Marks the native fields in the group for the way the device is held.
void reOrient(App& app, const Ref<Group>& group);

} // namespace glyph
