#pragma once

#include "frame/app.hpp"

namespace glyph {

enum class TitleColor { normal, bad };

struct TopBarOptions {
    bool hide_backtrack = false;
    double logo_height = 45;
    /// Absent means 10 left of the middle.
    std::optional<double> logo_x;
    double logo_y = 3;
    bool tall = false;
    /// Replaces the page table's title.
    std::optional<std::string> title;
    TitleColor color = TitleColor::normal;
    /// Added to the bar last.
    std::vector<Ref<Object>> extras;
};

namespace GameUtils {

/// The strip across the top of the current screen: its title or the logo, refresh, and the way back.
Ref<Group> GetTopBar(App& app, const TopBarOptions& options = {});

} // namespace GameUtils
} // namespace glyph
