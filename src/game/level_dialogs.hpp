#pragma once

#include "saga/levels.hpp"

// The dialogs that interrupt a wheel level. Pictures are named as for saga::pictureButton.

namespace glyph {

struct FailureOptions {
    /// Any other reason gives a frame without a title.
    std::string reason = "spins";
    std::optional<double> score;
};

namespace game {

/// Tells the level's limit and pauses its clock, which only the button starts again. Without a picture
/// that button reads "Okay".
void showScenarioInfo(App& app, const ExitConfirmOptions& options,
                      const std::optional<std::string>& buttonPicture = std::nullopt);
void showExitConfirm(App& app, const ExitConfirmOptions& options,
                     const std::string& exitPicture = "images/icons/exit",
                     const std::string& cancelPicture = "images/buttons/cancel");

} // namespace game

namespace GameUtils {

void ShowFailureModal(App& app, const FailureOptions& options = {});

} // namespace GameUtils
} // namespace glyph
