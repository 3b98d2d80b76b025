#pragma once

#include "engine/object.hpp"
#include "engine/ports.hpp"

namespace glyph {

class TextField;

/// Dispatched on a text field: `field->on<UserInputEvent>(listener)`.
struct UserInputEvent {
    static constexpr std::string_view eventName = "userInput";
    /// "submitted" is the return key of a single-line field; "ended" is the loss of the keyboard.
    enum class Phase { began, editing, submitted, ended };
    Phase phase = Phase::began;
    Ref<TextField> target;
};

using UserInputListener = std::function<void(const UserInputEvent&)>;

/// A text field or a multi-line text box. It is placed by its anchor, like a rectangle of its size;
/// its children are the platform's own.
class TextField : public Group {
public:
    std::string text; // UTF-8
    std::string font{systemFont};
    double size = 14;
    bool isSecure = false; // hides the characters
    bool isEditable = true;

    /// Shows changes to the members above now; without it they show with the next frame.
    virtual void refresh() = 0;

    Bounds localBounds() const override { return Bounds::centred(frame_); }

protected:
    explicit TextField(Size frame) : frame_(frame) { anchorChildren = true; }

private:
    Size frame_;
};

/// Told which button closed an alert, counted from 0.
using AlertListener = std::function<void(std::size_t button)>;

/// Alerts and text input. A listener always runs in a later frame.
class NativeWidgets : public Port {
public:
    virtual void showAlert(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons, AlertListener listener = {}) = 0;
    /// Like every new object, these stand on top of the stage until they are inserted elsewhere.
    virtual Ref<TextField> newTextField(double width, double height) = 0;
    virtual Ref<TextField> newTextBox(double width, double height) = 0;
    /// An empty handle closes the keyboard.
    virtual void setKeyboardFocus(Ref<TextField> field) = 0;
    /// The field that takes the keys; empty while the keyboard is closed.
    virtual Ref<TextField> keyboardFocus() const = 0;
};

} // namespace glyph
