#pragma once

#include "kit/modal.hpp"
#include "saga/levels.hpp"

namespace glyph::saga {

/// A picture button of a dialog. `x` counts from the middle of the screen.
struct DialogButton {
    std::string picture;
    double x = 0, y = 0;
    Anchor anchor = Anchor::TopCenter;
};

/// Adds it as a popping control; a tap closes the frame and acts at once.
void addDialogButton(App& app, const Ref<ModalFrame>& frame, const DialogButton& look, Task action);
/// Nothing without a score.
void addScoreBox(App& app, const Ref<ModalFrame>& frame, std::optional<double> score);

/// What the modules' exit confirmations differ in.
struct ExitDialog {
    std::optional<double> height;
    DialogButton exit, cancel;
    /// The level that is given up.
    int level = 1;
    Task onExit, onCancel;
};

void showExitDialog(App& app, const ExitConfirmOptions& options, const ExitDialog& dialog);
/// The saga layer's ShowExitConfirmModal.
void showExitConfirm(App& app, const ExitConfirmOptions& options);

} // namespace glyph::saga
