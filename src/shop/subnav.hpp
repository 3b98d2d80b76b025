#pragma once

#include "frame/app.hpp"

namespace glyph {

struct SubnavItem {
    std::string label;
    Task onPress;
    bool active = false;
};

namespace GameUtils {

/// A row of tab buttons, in its place under the top bar.
Ref<Group> SetSubnav(App& app, const std::vector<SubnavItem>& items);

} // namespace GameUtils
} // namespace glyph
