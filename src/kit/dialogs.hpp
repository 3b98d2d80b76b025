#pragma once

#include "kit/modal.hpp"

namespace glyph {

struct ConfirmationOptions {
    bool close = true;
    Task onclose;
    /// Of the panel, which grows when its text and button need more.
    std::optional<double> height;
};

namespace GameUtils {

/// The dialog does not close itself: `onConfirm` closes it or changes the screen.
void ShowConfirmationModal(App& app, const std::string& title, const std::string& text,
                           const std::string& buttonLabel, Task onConfirm,
                           const ConfirmationOptions& options = {});
void ShowDescriptionModal(App& app, const std::string& title, const std::string& text);

} // namespace GameUtils
} // namespace glyph
