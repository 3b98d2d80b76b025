#pragma once

#include "engine/services/native_widgets.hpp"
#include "frame/app.hpp"

// The forms' native text input and the keyboard.

namespace glyph {

/// Which point of a field stands at its position; "left" is the top left corner.
enum class FieldAlign { left, center, topcenter };

struct TextFieldOptions {
    bool secure = false;
    double height = 25;
    FieldAlign align = FieldAlign::left;
    double size = 12; // before calibration
    /// handleKeyboardClose when absent.
    UserInputListener listener;
};

struct TextBoxOptions {
    double height = 25;
    FieldAlign align = FieldAlign::left;
    double size = 13;
    /// handleKeyboardClose when absent.
    UserInputListener listener;
    bool readOnly = false;
};

/// A single line of input in the game's text font.
Ref<TextField> textField(App& app, const std::string& text, double x, double y, double width,
                         const TextFieldOptions& options = {});
Ref<TextField> textBox(App& app, const std::string& text, double x, double y, double width,
                       const TextBoxOptions& options = {});
/// The font size scaled by the screen's physical height; 3 inches leave it as it is.
double nativeTextSize(const App& app, double size = 14);

/// Closes the keyboard on the return key.
void handleKeyboardClose(App& app, const UserInputEvent& event);
void closeTextField(App& app);

struct ShiftOptions {
    double y_offset = 0;
};

/// For the listener of a field in a modal: lifts the modal clear of the keyboard until the return key.
void shiftModalByObject(App& app, const UserInputEvent& event, const Ref<Object>& field,
                        const ShiftOptions& options = {});

/// Attached to a native input by reOrient.
struct InputOrientation {
    bool reoriented = false; // the device is upside down
};

/// Marks the native inputs in the group's tree for the device's orientation.
void reOrient(App& app, const Ref<Group>& group);

/// Attached to an object that is to follow the device into landscape.
struct LandscapeMarks {
    std::string _class;
    bool l_reoriented = false;
    std::optional<double> multiplier;
};

/// Enlarges a marked object without children for landscape, and puts it back in place for portrait.
void landscapeReOrient(App& app, const Ref<Object>& object);

} // namespace glyph
