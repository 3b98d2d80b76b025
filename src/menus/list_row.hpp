#pragma once

#include "frame/app.hpp"

namespace glyph {

struct ActionItemOptions;

/// What the definitions of GetActionItem differ in. The defaults are the game's own.
struct ListRowLook {
    /// For a row that names no size; absent means half the image size.
    std::optional<double> text_size;
    Color text_color = cl_infotextdark;
    std::string font = "Share-Bold";
};

/// The row of a menu list, from its top-left corner. A module defines GetActionItem by calling it.
Ref<Group> buildListRow(App& app, const std::string& label, const ActionItemOptions& options,
                        const ListRowLook& look = {});

} // namespace glyph
