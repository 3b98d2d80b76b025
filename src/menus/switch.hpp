#pragma once

#include "frame/app.hpp"

namespace glyph {

enum class SwitchStatus { inactive, on, off };

class Switch : public Group {
public:
    SwitchStatus status = SwitchStatus::inactive;
};

namespace GameUtils {

/// A lamp that a tap turns from green to red and back. `onChange` hears of every tap, also on an inactive
/// one.
Ref<Switch> GetSwitch(App& app, SwitchStatus status = SwitchStatus::inactive,
                      std::function<void(SwitchStatus)> onChange = {});

} // namespace GameUtils
} // namespace glyph
