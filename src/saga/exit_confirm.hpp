#pragma once

#include "saga/level_modal.hpp"
#include "saga/levels.hpp"

namespace glyph::saga {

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
