#pragma once

#include "frame/app.hpp"

namespace glyph {

/// Attached to the controls that the tap tester may operate.
struct InputMarks {
    bool _is_tapable = false;
    bool _is_touchable = false;
};

/// A group with a resting and a pressed look. It answers the finger once it is buttonized.
class ButtonObject : public Group {
public:
    /// The pressed look, which a disabled button shows too; at opacity 0 at rest.
    Ref<Object> active_mask;
    /// The resting look, where it must be hidden while the button is pressed.
    Ref<Object> main_image;
    /// Looked up when the button fires, so it may be set or replaced at any time.
    Task tap;
    bool disabled = false;

    void enable();
    /// With `lookOnly` the button looks disabled and still works.
    void disable(bool lookOnly = false);
    void showPressed(bool pressed);
};

/// Pressed while a finger rests on it; fires, with the tap sound, when the finger lifts inside it.
/// From here on the button is placed by its anchor on its children's bounds.
void buttonize(App& app, const Ref<ButtonObject>& button, Task onTap = {});
/// Fires on a tap and flashes its pressed look; a drag goes on to whatever is behind it.
void tapButtonize(App& app, const Ref<ButtonObject>& button, Task onTap = {});
/// Makes any object answer taps, without a pressed look or a sound.
void makeTapable(const Ref<Object>& object, Task onTap);

/// The close cross, `size` high; the caller gives it its tap.
Ref<Image> closeButton(App& app, double size = 20,
                       const std::string& imagePath = "images/core/menu_pages/menu_popup_close.png");

/// Whether the touch lies within the bounds of the event's target.
bool isBeingTouched(const TouchEvent& event);

} // namespace glyph
