#pragma once

#include "frame/buttons.hpp"

#include <variant>

namespace glyph {

/// Changes colours only: an inactive button still answers.
enum class ButtonColor { standard, inactive, bad, important, cool, good, clear, lightshade };

/// A role, or a fill colour of the caller's own.
using ButtonLook = std::variant<ButtonColor, Color>;

struct ButtonOptions {
    ButtonLook color = ButtonColor::standard;
    Task onTap;
    /// The game's button ignores it above a height of 25, where the label is half the height.
    double fontsize = 12;
    /// False leaves the touch handling to the caller.
    bool buttonize = true;
    /// Fainter gloss, on the kit's image button only.
    bool light = false;
};

/// Attached to every button of GetButton.
struct ButtonParts {
    Ref<Shape> face;
    Ref<Text> label;
    /// The face has gloss in place of an outline.
    bool _shiny_mode = false;
};

namespace GameUtils {

/// A labelled push button, placed by its centre.
Ref<ButtonObject> GetButton(App& app, const std::string& label, double width, double height,
                            const ButtonOptions& options = {});

Color GetButtonTextColor(const ButtonLook& role = {});
Color GetButtonFillColor(const ButtonLook& role = {});
Color GetButtonStrokeColor(const ButtonLook& role = {});

/// Relabels a button and recolours its face and label.
void UpdateButton(const Ref<ButtonObject>& button, const std::string& label, const ButtonLook& role = {});
Ref<Group> GetReloadButton(App& app, Task onTap);

} // namespace GameUtils

namespace kit {

/// The kit's own GetButton: glossy, and always 28 high.
Ref<ButtonObject> imageButton(App& app, const std::string& label, double width, double height,
                              const ButtonOptions& options);
/// The last step of every definition of GetButton, once the button has its looks.
void finishButton(App& app, const Ref<ButtonObject>& button, const ButtonOptions& options);

} // namespace kit
} // namespace glyph
