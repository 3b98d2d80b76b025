#pragma once

#include "frame/buttons.hpp"
#include "frame/text.hpp"
#include "kit/modal.hpp"

// What the modals around a level are made of.

namespace glyph::saga {

/// Long enough for a closed modal to have slid out of sight.
inline constexpr Millis afterSlideOut = 350ms;

/// Shrinks the screen's items away and builds a frame 250 wide, by default `modal_default_height` high,
/// and never higher than the screen has room for.
Ref<ModalFrame> openLevelModal(App& app, const std::string& title, Task onclose = {},
                               std::optional<double> height = std::nullopt);

/// Adds a control that waits, tiny and turned, until the frame pops it in to `scale`.
void addPoppingControl(const Ref<ModalFrame>& frame, const Ref<Object>& control, double scale = 1);
/// Adds a box that is there from the start and only bounces with the controls.
void addBouncingBox(const Ref<ModalFrame>& frame, const Ref<Group>& box);

/// A line of text on a light plate, centred on the origin; without a width, 30 wider than the text.
Ref<Group> textBox(App& app, const std::string& text, double height,
                   std::optional<double> width = std::nullopt);
/// Bold, in the game's text font.
LabelStyle boldText(const App& app, Color color, std::optional<double> maxWidth = std::nullopt);

/// A button's handler: closes the frame, and acts at once or after `delay`. A second tap while the frame
/// slides out does nothing.
Task closeThen(App& app, const Ref<ModalFrame>& frame, std::optional<Millis> delay, Task action);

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

} // namespace glyph::saga
