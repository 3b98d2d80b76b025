#pragma once

#include "frame/buttons.hpp"

namespace glyph {

class PowerupButton : public ButtonObject {
public:
    /// Laid over the button; shown, and turning, only while a freeze runs.
    Ref<Object> spinner;
};

namespace GameUtils {

/// Pays for and runs a room's power-up: "freeze", "smokebomb", "wand" or "radar". False, and free of
/// charge, when the coins do not cover the price or the power-up could do nothing.
bool DoPowerup(App& app, const Ref<PowerupButton>& button, const std::string& kind);

} // namespace GameUtils
} // namespace glyph
