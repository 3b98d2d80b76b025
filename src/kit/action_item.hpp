#pragma once

#include "frame/operations.hpp"

#include <variant>

namespace glyph {

/// None, a picture's path, or an object that the row takes over.
using ActionIcon = std::variant<std::monostate, std::string, Ref<Object>>;

/// Members that are absent follow from the others, as the installed builder has it.
struct ActionItemOptions {
    ActionIcon icon;
    /// The icon's largest height.
    double image_size = 40;
    double icon_y_offset = 0;
    std::optional<double> text_size;
    std::optional<double> height;
    std::optional<double> width;
    /// Room kept free to the right of the label.
    double text_padding = 20;
    double text_x_offset = 0;
    /// The label's vertical centre.
    std::optional<double> vert_offset;
    /// Wishes that a builder may overrule.
    std::optional<Color> bg_color, text_color, tag_color;
    /// The first and the last row of a list.
    bool top_item = false;
    bool bottom_item = false;
    /// Small texts under the label and at the bottom right.
    std::optional<std::string> tag_line, sub_tag;
    bool remove_top_br = false;
    bool show_gloss = true;
    /// A second picture and a second label, which take turns with the first.
    std::optional<std::string> rotate_icon, rotate_text;
    Task tap;
};

namespace GameUtils {

/// One row of a menu list, with its origin at its top left corner.
inline Ref<Group> GetActionItem(App& app, const std::string& label, const ActionItemOptions& options = {}) {
    return app.ops->GetActionItem(app, label, options);
}

inline Ref<Group> GetActionItem(App& app, const std::string& label, ActionIcon icon,
                                ActionItemOptions options) {
    options.icon = std::move(icon);
    return GetActionItem(app, label, options);
}

} // namespace GameUtils
} // namespace glyph
