#pragma once

#include "frame/app.hpp"

namespace glyph::GameUtils {

/// A sunken panel that hangs from its origin, centred on it. The width counts only in landscape.
Ref<Group> GetEmbossedBG(App& app, double height, std::optional<double> width = std::nullopt);
/// Design units for each pixel of the pictures that are drawn large.
double GetAssetScale(const App& app);

} // namespace glyph::GameUtils
