#pragma once

#include "engine/engine.hpp"

namespace glyph::desktop {

struct SheetButton {
    std::string label;
    /// Runs in the frame after the tap, when the sheet has gone.
    Task action;
    bool primary = false;
};

struct Sheet {
    /// A band above the title that says that the service is not the real one.
    std::string notice;
    std::string title;
    std::string message;
    /// Shown under the message, at most `sheetBodyWidth` wide.
    Ref<Object> body;
    std::vector<SheetButton> buttons;
};

inline constexpr double sheetBodyWidth = 232;

/// Shows a card in front of the game, which takes no input until one of the buttons has closed it.
void showSheet(Engine& engine, const Sheet& sheet);

} // namespace glyph::desktop
