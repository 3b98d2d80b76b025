#pragma once

#include "frame/app.hpp"

namespace glyph {

/// Takes the identifiers that the maker's native module sends.
void listenForDeviceIds(App& app);
/// Push notifications, memory warnings, resuming, and whether the server can be reached.
void listenToSystem(App& app);

} // namespace glyph
