#pragma once

#include "dormant/wheel/wedges.hpp"
#include "game/wheel_rules.hpp"

// What a spin costs and what follows from it.

namespace glyph {
namespace wheel {

/// At the release: stores the outcome before the strip moves, counts the spin and pays for its power-up.
void commitSpin(App& app, WheelMode mode, const std::string& value);
/// When the strip has stopped.
void landOn(App& app, const std::string& value);

} // namespace wheel

namespace GameUtils {

/// For a rebuilt play screen: takes up a stored spin, and gives the message to show. A keyboard goes
/// into `group`.
std::optional<StatusMessage> HandleExistingSpinResult(App& app, const Ref<Group>& group);

} // namespace GameUtils
} // namespace glyph
