#pragma once

#include "kit/page_table.hpp"

// What the top bars of all games have in common.

namespace glyph::menus {

/// Where the current screen's back button leads.
struct WayBack {
    std::string page;
    PageParams params;
    std::string label;
};

WayBack resolveWayBack(const App& app, const PageData& entry);
/// The screen's own `backtrack_function`, or else the change to that screen.
Task backAction(App& app, const PageData& entry, const WayBack& back);
/// A picture that answers a tap, with the tap sound and without a pressed look.
Ref<Image> barIcon(App& app, const std::string& file, double width, Task action);

} // namespace glyph::menus
