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
/// A sunken panel that hangs from its origin, centred on it. The width counts only in landscape.
Ref<Group> GetEmbossedBG(App& app, double height, std::optional<double> width = std::nullopt);
/// Design units for each pixel of the pictures that are drawn large.
double GetAssetScale(const App& app);

} // namespace GameUtils
} // namespace glyph
