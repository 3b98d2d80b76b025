#pragma once

#include "frame/app.hpp"

namespace glyph {

struct HiddenTopBarOptions {
    bool hide_backtrack = false;
};

namespace GameUtils {

/// The bar across the top of a hidden-object screen: its picture, refresh, and the way back.
Ref<Group> GetHiddenTopBar(App& app, const HiddenTopBarOptions& options = {});

} // namespace GameUtils
} // namespace glyph
