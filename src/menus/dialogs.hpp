#pragma once

#include "frame/app.hpp"

namespace glyph {

struct TextboxOptions {
    double modal_width = 220;
    double modal_height = 150;
    std::string title;
    /// What the field holds at first.
    std::string default_text;
    /// The field's name in the form registry.
    std::string textbox_label;
    /// The label to the left of the field.
    std::string textbox_title;
    double textbox_width = 60;
    std::string submit_label = "Submit";
    Task submit_callback;
};

namespace GameUtils {

/// One labelled field and a button.
void ShowTextboxModal(App& app, const TextboxOptions& options = {});
/// Finds a player and starts a match with them: by address for the kind "email", else by username.
void ShowSearchModal(App& app, const std::string& kind);

} // namespace GameUtils
} // namespace glyph
