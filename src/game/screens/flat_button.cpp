/*
 * Stacks two equal rectangles and a label into one button, the upper rectangle serving as its
 * pressed look, and gives it the tap task.
 */
#include "game/screens/flat_button.hpp"

namespace glyph::game {

Ref<ButtonObject> flatButton(App& app, const FlatButtonLook& look, const Ref<Text>& label, Task onTap) {
    auto button = app.display.newGroup<ButtonObject>();
    button->insert(app.display.newRect(0, 0, look.width, look.height, look.fill));
    button->active_mask = button->insert(app.display.newRect(0, 0, look.width, look.height, look.pressed));
    // Inserted last, so that neither rectangle covers the label.
    button->insert(label);
    button->showPressed(false);
    buttonize(app, button, std::move(onTap));
    return button;
}

} // namespace glyph::game
